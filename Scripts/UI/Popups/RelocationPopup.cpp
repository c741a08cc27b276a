/*
 * Fills the relocation popup from its view model and reports the player's answer. BindInner writes
 * the texts, picks one of two button states through SetButtonActive and connects both buttons. A
 * press on the relocate button raises the click event and hides the popup, while the close button
 * only hides it.
 */
#include "Scripts/UI/Popups/RelocationPopup.h"

#include <string>
#include <utility>

#include "Platform/Localization/Localization.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

using ::Utils::MVVM::MVVMExtensions;
using ::Utils::Reactive::ReactiveExtensions;

RelocationPopup::RelocationPopup(Widgets widgets) : _widgets(std::move(widgets)) {}

void RelocationPopup::BindInner(const std::shared_ptr<RelocationPopupViewModel>& vm) {
    const auto& texts = Platform::Localization::LocalizationTable::Shared();
    _widgets.image->SetSprite(vm->Image());
    _widgets.name->SetText(vm->Name());
    _widgets.level->SetText(std::to_string(vm->Level()));
    _widgets.slots->SetText(std::to_string(vm->Slots()));
    _widgets.powered->SetText(std::to_string(vm->Powered()));
    _widgets.maxMinerLevel->SetText(std::to_string(vm->MaxMinerLevel()));

    // The level is tested before the money, so a rich player below the level still sees the level
    // hint: with level 4 of a needed 5, the label asks for 5 and the button is off.
    if (vm->CurrentMinerLevel() < vm->MinMinerLevelNeeded()) {
        SetButtonActive(false);
        _widgets.buttonText->SetText(texts.Localize(AssembleFirstKey, {std::to_string(vm->MinMinerLevelNeeded())}));
    } else {
        // An exact match is enough: 100 coins pay a cost of 100, while 99 leave the price visible
        // but the button inactive.
        SetButtonActive(vm->CurrentMoney() >= vm->RelocateCost());
        _widgets.buttonText->SetText(
            texts.Localize(RelocateKey) + "\n" +
            texts.Localize(CoinsKey, {::UI::Utils::LargeNumberFormatter::FormatNumber(vm->RelocateCost())}));
    }

    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_widgets.relocateButton, {this, &RelocationPopup::OnClick}),
                          *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_widgets.closeButton, {this, &RelocationPopup::OnClose}),
                          *this);
}

void RelocationPopup::SetButtonActive(bool value) {
    _widgets.relocateButton->SetInteractable(value);
    _widgets.buttonText->SetColor(value ? _widgets.activeTextColor : _widgets.inactiveTextColor);
}

// Checks neither level nor money itself; it relies on the interactable state chosen in BindInner.
void RelocationPopup::OnClick() {
    _clickEvent.Trigger();
    Hide();
}

} // namespace UI::Popups
