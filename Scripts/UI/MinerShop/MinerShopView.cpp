/*
 * Draws one offer and passes its taps on. Level and icon are set once at binding, while currency
 * and price are bound and redraw on change. The two are linked, because the currency decides
 * whether a price is shown at all, so both paths end in ShowPrice.
 */
#include "Scripts/UI/MinerShop/MinerShopView.h"

#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <string>

namespace UI::MinerShop {

using ::Utils::MVVM::MVVMExtensions;
using Currency = MinerShopViewModel::Currency;

MinerShopView::MinerShopView(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("MinerShopView");
    required(_parts.background, "background")(_parts.button, "button");
    required(_parts.backgroundMoneyNormal, "backgroundMoneyNormal")(_parts.backgroundMoneyPressed, "backgroundMoneyPressed");
    required(_parts.backgroundAdsNormal, "backgroundAdsNormal")(_parts.backgroundAdsPressed, "backgroundAdsPressed");
    required(_parts.backgroundGemsNormal, "backgroundGemsNormal")(_parts.backgroundGemsPressed, "backgroundGemsPressed");
    required(_parts.money, "money")(_parts.ads, "ads")(_parts.gem, "gem");
    required(_parts.icon, "icon")(_parts.level, "level")(_parts.price, "price");
}

void MinerShopView::BindInner(const std::shared_ptr<MinerShopViewModel>& vm) {
    _parts.level->SetText(std::to_string(vm->Level()));
    _parts.icon->SetSprite(vm->Icon());
    MVVMExtensions::AddTo(vm->CurrencyProperty().Bind({this, &MinerShopView::ShowCurrency}), *this);
    // The new value is ignored, as ShowPrice reads price and currency together from the view
    // model.
    MVVMExtensions::AddTo(vm->Price().Bind([this](const double&) { ShowPrice(); }), *this);
    // The handler shares ownership of the view model, so a tap finds it alive for as long as the
    // subscription lasts.
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(*_parts.button, [vm] { vm->ButtonClick(); }),
                          *this);
}

// Swaps the whole skin in one go. For Gems the money and gem marks are on and the advertisement
// mark is off; for Ads only the advertisement mark is on.
void MinerShopView::ShowCurrency(const Currency& currency) {
    // Both stay empty unless a case below fills them, so a currency added to the enumeration needs
    // its own case here.
    Platform::UI::SpritePtr normal;
    Platform::UI::SpritePtr pressed;
    switch (currency) {
    case Currency::Money:
        normal = _parts.backgroundMoneyNormal;
        pressed = _parts.backgroundMoneyPressed;
        break;
    case Currency::Gems:
        normal = _parts.backgroundGemsNormal;
        pressed = _parts.backgroundGemsPressed;
        break;
    case Currency::Ads:
        normal = _parts.backgroundAdsNormal;
        pressed = _parts.backgroundAdsPressed;
        break;
    }
    _parts.background->SetSprite(normal);
    Platform::UI::SpriteState state;
    state.pressedSprite = pressed;
    _parts.button->SetSpriteState(state);
    // The gem skin keeps the money mark beside the gem mark.
    _parts.money->SetActive(currency != Currency::Ads);
    _parts.ads->SetActive(currency == Currency::Ads);
    _parts.gem->SetActive(currency == Currency::Gems);
    // A change of currency alone must refresh the text. After a price of 100 in money,
    // SetPrice(Gems, 5) first formats 100 again here, and the price binding then formats 5.
    ShowPrice();
}

void MinerShopView::ShowPrice() {
    const auto& vm = ViewModel();
    // With no view model bound, the text is left as it is.
    if (!vm) {
        return;
    }
    // An advertisement offer gets an empty text whatever its price holds.
    _parts.price->SetText(vm->CurrencyProperty().Value() == Currency::Ads
                              ? std::string()
                              : Utils::LargeNumberFormatter::FormatNumber(vm->Price().Value()));
}

} // namespace UI::MinerShop
