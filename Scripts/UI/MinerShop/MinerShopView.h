/*
 * Declares the view that binds one MinerShopViewModel to its widgets. It keeps no copy of the
 * currency or price: the drawing methods read them from the bound view model, so there is nothing
 * here to keep in step.
 */
#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/MinerShop/MinerShopViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

#include <memory>

namespace UI::MinerShop {

// One offer of the strip: icon, level, price and a skin per currency (money, gems, advertisement).
class MinerShopView final : public ::Utils::MVVM::View<MinerShopViewModel> {
public:
    template <typename T>
    using Ref = Platform::Engine::Ref<T>;

    // The editor-set parts, in one record.
    struct Parts {
        Ref<Platform::UI::Image> background;
        Ref<Platform::UI::Button> button;
        // One normal and pressed pair per currency: the normal sprite goes on the background
        // image, the pressed one into the button's sprite state.
        Platform::UI::SpritePtr backgroundMoneyNormal;
        Platform::UI::SpritePtr backgroundMoneyPressed;
        Platform::UI::SpritePtr backgroundAdsNormal;
        Platform::UI::SpritePtr backgroundAdsPressed;
        Platform::UI::SpritePtr backgroundGemsNormal;
        Platform::UI::SpritePtr backgroundGemsPressed;
        // Marks switched on and off by currency; more than one can be on at a time.
        Ref<Platform::Engine::GameObject> money;
        Ref<Platform::Engine::GameObject> ads;
        Ref<Platform::Engine::GameObject> gem;
        Ref<Platform::UI::Image> icon;
        Ref<Platform::UI::Text> level;
        Ref<Platform::UI::Text> price;
    };
    explicit MinerShopView(Parts parts);

protected:
    void BindInner(const std::shared_ptr<MinerShopViewModel>& vm) override;

private:
    void ShowCurrency(const MinerShopViewModel::Currency& currency);
    // Takes no argument, so that the currency and the price bindings can share it.
    void ShowPrice();

    Parts _parts;
};

} // namespace UI::MinerShop
