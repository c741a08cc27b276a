/*
 * Fills the relocation popup from its view model and turns a tap on the relocate button into
 * ClickEvent. BindInner reads the values once, so a change in money or miner level shows only at
 * the next binding. Both buttons end in Hide, but only OnClick raises the event first.
 */
#include "Scripts/UI/Popups/RelocationPopup.h"

#include <string>
#include <utility>

#include "Platform/Localization/Localization.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

using ::Utils::MVVM::MVVMExtensions;
using ::Utils::Reactive::ReactiveExtensions;

// The check reads _parts, since the parameter has been moved from by then. The two text colours
// are plain values and are not checked.
RelocationPopup::RelocationPopup(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("RelocationPopup");
    required(_parts.image, "image")(_parts.name, "name")(_parts.level, "level")(_parts.slots, "slots");
    required(_parts.powered, "powered")(_parts.maxMinerLevel, "maxMinerLevel")(_parts.buttonText, "buttonText");
    required(_parts.relocateButton, "relocateButton")(_parts.closeButton, "closeButton");
}

void RelocationPopup::BindInner(const std::shared_ptr<RelocationPopupViewModel>& vm) {
    const auto& texts = Platform::Localization::LocalizationTable::Shared();
    _parts.image->SetSprite(vm->Image());
    _parts.name->SetText(vm->Name());
    _parts.level->SetText(std::to_string(vm->Level()));
    _parts.slots->SetText(std::to_string(vm->Slots()));
    _parts.powered->SetText(std::to_string(vm->Powered()));
    _parts.maxMinerLevel->SetText(std::to_string(vm->MaxMinerLevel()));

    // The level is tested before the price: with miner level 3 and 5 needed, the button is off and
    // the label names 5, however much money there is. At level 5 the price decides.
    if (vm->CurrentMinerLevel() < vm->MinMinerLevelNeeded()) {
        SetButtonActive(false);
        _parts.buttonText->SetText(texts.Localize(AssembleFirstKey, {std::to_string(vm->MinMinerLevelNeeded())}));
    } else {
        // Money equal to the cost is enough. The price is written in either case.
        SetButtonActive(vm->CurrentMoney() >= vm->RelocateCost());
        _parts.buttonText->SetText(
            texts.Localize(RelocateKey) + "\n" +
            texts.Localize(CoinsKey, {::UI::Utils::LargeNumberFormatter::FormatNumber(vm->RelocateCost())}));
    }

    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_parts.relocateButton, {this, &RelocationPopup::OnClick}),
                          *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_parts.closeButton, {this, &RelocationPopup::OnClose}),
                          *this);
}

// Changes taps and text colour together, so the label's look keeps in step with what the button
// accepts.
void RelocationPopup::SetButtonActive(bool value) {
    _parts.relocateButton->SetInteractable(value);
    _parts.buttonText->SetColor(value ? _parts.activeTextColor : _parts.inactiveTextColor);
}

void RelocationPopup::OnClick() {
    _clickEvent.Trigger();
    Hide();
}

} // namespace UI::Popups
