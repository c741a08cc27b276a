#include "Scripts/UI/Upgrades/UpgradeView.h"

#include "Platform/Localization/Localization.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::Upgrades {

void UpgradeView::Wire(Platform::Engine::Ref<Platform::UI::Image> icon, Platform::Engine::Ref<Platform::UI::Text> description,
                       Platform::Engine::Ref<Platform::UI::Text> cost, Platform::Engine::Ref<Platform::UI::Button> buyButton) {
    _icon = std::move(icon);
    _description = std::move(description);
    _cost = std::move(cost);
    _buyButton = std::move(buyButton);
}

void UpgradeView::WireCurrencyMarks(Platform::Engine::Ref<Platform::Engine::GameObject> money,
                                    Platform::Engine::Ref<Platform::Engine::GameObject> gems) {
    _moneyMark = std::move(money);
    _gemMark = std::move(gems);
}

void UpgradeView::BindInner(const std::shared_ptr<UpgradeViewModel>& vm) {
    using Orvel::Core::State::Data::Currency;
    if (_moneyMark) {
        _moneyMark->SetActive(vm->Currency() == Currency::Money);
    }
    if (_gemMark) {
        _gemMark->SetActive(vm->Currency() == Currency::Gems);
    }
    _icon->SetSprite(vm->Icon());
    _description->SetText(Platform::Localization::LocalizationTable::Shared().Localize("upgrades_" + vm->Id()));
    _cost->SetText(std::to_string(vm->Price()));
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_buyButton, [this, id = vm->Id()] { _buyEvent.Trigger(id); }),
        *this);
}

} // namespace UI::Upgrades
