/*
 * Shows an income in plain and multiplied form and reports which one is chosen. BindInner formats
 * both amounts from the view model and subscribes the two buttons; each handler triggers the
 * shared event with its own flag and then hides the popup.
 */
#include "Scripts/UI/Popups/OfflineIncomePopup.h"

#include <utility>

#include "Platform/Localization/Localization.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

OfflineIncomePopup::OfflineIncomePopup(Parts parts)
    : _incomeText(std::move(parts.incomeText)), _multipliedIncomeText(std::move(parts.multipliedIncomeText)),
      _buttonText(std::move(parts.buttonText)), _multiplyButton(std::move(parts.multiplyButton)),
      _skipButton(std::move(parts.skipButton)) {
    const ::Utils::MVVM::RequiredParts required("OfflineIncomePopup");
    required(_incomeText, "incomeText")(_multipliedIncomeText, "multipliedIncomeText")(_buttonText, "buttonText");
    required(_multiplyButton, "multiplyButton")(_skipButton, "skipButton");
}

void OfflineIncomePopup::BindInner(const std::shared_ptr<OfflineIncomePopupViewModel>& vm) {
    using ::Utils::MVVM::MVVMExtensions;
    using ::Utils::Reactive::ReactiveExtensions;
    // Formatted once for both the income label and the button text, so the two cannot differ.
    // Utils without leading colons means UI::Utils in this namespace; the MVVM and reactive
    // helpers need ::Utils.
    const std::string income = Utils::LargeNumberFormatter::FormatNumber(vm->Income());
    _incomeText->SetText(income);
    _multipliedIncomeText->SetText(Utils::LargeNumberFormatter::FormatNumber(vm->MultipliedIncome()));
    _buttonText->SetText(Platform::Localization::LocalizationTable::Shared().Localize(TakeValueKey, {income}));
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_multiplyButton, {this, &OfflineIncomePopup::OnMultiplyClick}),
                          *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_skipButton, {this, &OfflineIncomePopup::OnSkipClick}), *this);
}

void OfflineIncomePopup::OnMultiplyClick() {
    // The flag carries only the choice, not an amount.
    _clickEvent.Trigger(true);
    Hide();
}

void OfflineIncomePopup::OnSkipClick() {
    _clickEvent.Trigger(false);
    Hide();
}

} // namespace UI::Popups
