#pragma once

#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UI::MinerShop {

// One offer of the miner shop strip. A new offer sells for money at a price of 0 until the
// connector's update gives it its real currency and price.
class MinerShopViewModel final : public ::Utils::MVVM::ViewModel {
public:
    using Currency = Orvel::Core::State::Data::Currency;

    MinerShopViewModel(std::string id, std::int32_t level, Platform::UI::SpritePtr icon)
        : _id(std::move(id)), _level(level), _icon(std::move(icon)) {
        _currency.Set(Currency::Money);
    }

    // The item key: the miner configuration id of the miner it sells.
    const std::string& Id() const { return _id; }
    std::int32_t Level() const { return _level; }
    const Platform::UI::SpritePtr& Icon() const { return _icon; }

    ::Utils::Reactive::IReactiveProperty<double>& Price() { return _price; }
    // Named as the enumeration it holds.
    ::Utils::Reactive::IReactiveProperty<Currency>& CurrencyProperty() { return _currency; }
    ::Utils::Reactive::IReactiveSubscription<>& ClickEvent() { return _clickEvent; }

    void ButtonClick() { _clickEvent.Trigger(); }
    // The currency first, so that a price arriving with a new currency is shown under its rule.
    void SetPrice(Currency currency, double value) {
        _currency.Set(currency);
        _price.Set(value);
    }

private:
    std::string _id;
    std::int32_t _level;
    Platform::UI::SpritePtr _icon;
    ::Utils::Reactive::ReactiveProperty<double> _price;
    ::Utils::Reactive::ReactiveProperty<Currency> _currency;
    ::Utils::Reactive::ReactiveEvent<> _clickEvent;
};

} // namespace UI::MinerShop
