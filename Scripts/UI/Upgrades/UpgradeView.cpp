/*
 * Shows one upgrade for sale: binding fills in its icon, text and price and marks its currency,
 * and a press on the buy button raises an event with the upgrade's id.
 */
#include "Scripts/UI/Upgrades/UpgradeView.h"

#include "Platform/Localization/Localization.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::Upgrades {

UpgradeView::UpgradeView(Parts parts)
    : _icon(std::move(parts.icon)), _description(std::move(parts.description)), _cost(std::move(parts.cost)),
      _buyButton(std::move(parts.buyButton)), _moneyMark(std::move(parts.moneyMark)),
      _gemMark(std::move(parts.gemMark)) {
    const ::Utils::MVVM::RequiredParts required("UpgradeView");
    // The two currency marks are left out because they are optional; BindInner tests each before
    // using it.
    required(_icon, "icon")(_description, "description")(_cost, "cost")(_buyButton, "buyButton");
}

void UpgradeView::BindInner(const std::shared_ptr<UpgradeViewModel>& vm) {
    using Orvel::Core::State::Data::Currency;
    if (_moneyMark) {
        // Set to false as well as true, so binding an upgrade of the other currency also turns the
        // old mark off.
        _moneyMark->SetActive(vm->Currency() == Currency::Money);
    }
    if (_gemMark) {
        _gemMark->SetActive(vm->Currency() == Currency::Gems);
    }
    _icon->SetSprite(vm->Icon());
    // The text is looked up by id: an id of "speed" would use the key "upgrades_speed".
    _description->SetText(Platform::Localization::LocalizationTable::Shared().Localize("upgrades_" + vm->Id()));
    _cost->SetText(std::to_string(vm->Price()));
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_buyButton, [this, id = vm->Id()] { _buyEvent.Trigger(id); }),
        *this);
}

} // namespace UI::Upgrades
