/*
 * Builds the strip of miner offers and the template that each offer is made from. The strip holds
 * a placeholder text and a row of items; the row's view owns the item template, and the strip's
 * setup gets the placeholder and that view. An offer is a button carrying an icon, a level, a
 * price and three currency marks, all handed to its view as references together with the six
 * background sprites. The mask and the scrolling come last, once the row they act on exists.
 */
#include "Assets/Gameplay/MinerShopTemplate.h"

#include "Assets/Gameplay/SceneParts.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/LinearLayoutGroup.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/ScrollRect.h"

#include <string>
#include <utility>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using namespace UI::MinerShop;

namespace {

// Shown while the shop offers nothing yet: offers open as the highest miner level rises.
constexpr const char* LockedTextKey = "shop-locked";

} // namespace

// The skins move into the closure, which outlives this call. Its copy stays constant, so every
// item made copies the sprite pointers and shares the same sprites.
Platform::Engine::Template<MinerShopView> MinerShopItemTemplate(MinerShopSkins skins) {
    return Platform::Engine::Template<MinerShopView>([skins = std::move(skins)](GameObject& parent) -> MinerShopView& {
        auto& button = MakeButton(parent, "MinerShopItem", {0, 0}, {112, 220});
        button.SetTransition(Platform::UI::ButtonTransition::SpriteSwap);
        GameObject& item = button.GetGameObject();
        // The button maker puts the image and the button on one object, so this lookup finds the
        // image and can be dereferenced at once.
        auto& background = *item.GetComponent<Platform::UI::Image>();
        background.SetType(Platform::UI::ImageType::Sliced);
        auto& icon = MakeImage(item, "Icon", {0, 36}, {100, 100});
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
        // The level number sits in the badge that the miner picture leaves free for it.
        constexpr float iconSide = 100.0f;
        // The badge centre is a fraction of the picture, with 0.5 in the middle. Taking off 0.5
        // and multiplying by the icon's side gives an offset from the icon's centre, and 36 adds
        // the icon's own height in the item. A centre of (0.8, 0.2) would give (30, 6). The side
        // and the 36 must follow the icon's size and position above.
        const Platform::Engine::Vec2 badge{(Art::MinerBadge::centre.x - 0.5f) * iconSide,
                                           36.0f + (Art::MinerBadge::centre.y - 0.5f) * iconSide};
        auto& level = MakeLabel(item, "Level", badge, {2.0f * Art::MinerBadge::diameter * iconSide, 34}, 20);
        // The price takes the item's whole width under its currency mark: "15.22K" fits on one line.
        auto& price = MakeLabel(item, "Price", {0, -82}, {110, 40}, 23);
        auto mark = [&item](const std::string& name, Platform::Engine::Vec2 position, Platform::Engine::Vec2 size,
                            Platform::UI::SpritePtr sprite) -> GameObject& {
            auto& image = MakeImage(item, name, position, size);
            image.SetSprite(std::move(sprite));
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
            return image.GetGameObject();
        };
        // The three marks share one spot above the price and are all created active; the view gets
        // a reference to each of them.
        GameObject& money = mark("MoneyMark", {0, -40}, {34, 34}, Art::Sprites::Coin());
        GameObject& gem = mark("GemMark", {0, -40}, {34, 34}, Art::Sprites::Gem());
        GameObject& ads = mark("AdsMark", {0, -40}, {44, 38}, Art::Sprites::Ad());
        // Where a price would stand: what the advertisement offer takes.
        MakeLabel(ads, "Label", {0, -42}, {110, 40}, 24).SetText("Watch");

        MinerShopView::Parts parts;
        parts.background = Ref(background);
        parts.button = Ref(button);
        parts.backgroundMoneyNormal = skins.moneyNormal;
        parts.backgroundMoneyPressed = skins.moneyPressed;
        parts.backgroundAdsNormal = skins.adsNormal;
        parts.backgroundAdsPressed = skins.adsPressed;
        parts.backgroundGemsNormal = skins.gemsNormal;
        parts.backgroundGemsPressed = skins.gemsPressed;
        parts.money = Ref(money);
        parts.ads = Ref(ads);
        parts.gem = Ref(gem);
        parts.icon = Ref(icon);
        parts.level = Ref(level);
        parts.price = Ref(price);
        return item.AddComponent<MinerShopView>(std::move(parts));
    });
}

MinerShopSkins ArtMinerShopSkins() {
    using Art::ButtonColour;
    using Art::Sprites::Button;
    // The order must match the fields of the skins: money, advertisements, gems, each normal then
    // pressed. All six have the same type, so a swapped pair would still compile.
    return {Button(ButtonColour::Gold), Button(ButtonColour::Grey), Button(ButtonColour::Red),
            Button(ButtonColour::Grey), Button(ButtonColour::Blue), Button(ButtonColour::Grey)};
}

MinerShopPanelSetup& BuildMinerShopStrip(GameObject& parent, MinerShopSkins skins) {
    GameObject& strip = MakeChild(parent, "MinerShop", {0, -620}, {1080, 240});
    GameObject& placeholder = MakeChild(strip, "Placeholder", {0, 0}, {1040, 220});
    GameObject& items = MakeChild(strip, "Items", {0, 0}, {1040, 220});
    auto& layout = items.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    // Nine offers of 112 with eight gaps of 4 take 1040, exactly the width of the row; a tenth
    // makes 1156 and passes the strip's 1080.
    layout.SetSpacing(4);
    layout.SetChildAlignment(Platform::UI::TextAlignment::MiddleCenter);
    auto& view = items.AddComponent<ShopPanelView>(ShopPanelView::Parts{Ref(layout), MinerShopItemTemplate(std::move(skins))});
    auto& setup = strip.AddComponent<MinerShopPanelSetup>(MinerShopPanelSetup::Parts{Ref(placeholder), Ref(view)});

    auto& back = strip.AddComponent<Platform::UI::Image>();
    SetSliced(back, Art::Sprites::Panel());
    back.SetRaycastTarget(false);
    auto& waiting = placeholder.AddComponent<Platform::UI::Text>();
    // The text is looked up once, while the strip is being built.
    waiting.SetText(Platform::Localization::LocalizationTable::Shared().Localize(LockedTextKey));
    Art::StyleOverArt(waiting);
    // More offers than the strip is wide slide sideways under its edges.
    strip.AddComponent<Platform::UI::RectMask>();
    // The row itself is the scrolled content, so the placeholder and the strip's background stay
    // still while the offers slide.
    strip.AddComponent<Platform::UI::ScrollRect>(Ref(items.Rect()), Platform::UI::ScrollRect::Axis::Horizontal);
    return setup;
}

} // namespace Assets::Gameplay
