#include "Assets/Gameplay/MinerShopTemplate.h"

#include "Assets/Gameplay/SceneParts.h"
#include "Platform/UI/LinearLayoutGroup.h"

#include <utility>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using namespace UI::MinerShop;

Platform::Engine::Template<MinerShopView> MinerShopItemTemplate(MinerShopSkins skins) {
    return Platform::Engine::Template<MinerShopView>([skins = std::move(skins)](GameObject& parent) -> MinerShopView& {
        auto& button = MakeButton(parent, "MinerShopItem", {0, 0}, {112, 220});
        button.SetTransition(Platform::UI::ButtonTransition::SpriteSwap);
        GameObject& item = button.GetGameObject();
        auto& background = *item.GetComponent<Platform::UI::Image>();
        auto& icon = MakeImage(item, "Icon", {0, 30}, {100, 100});
        icon.SetRaycastTarget(false);
        auto& level = MakeText(item, "Level", {-34, 90}, {40, 40}, 26);
        auto& price = MakeText(item, "Price", {14, -75}, {80, 50}, 24);
        GameObject& money = MakeChild(item, "MoneyMark", {-38, -75}, {30, 30});
        money.AddComponent<Platform::UI::Image>().SetRaycastTarget(false);
        GameObject& gem = MakeChild(item, "GemMark", {-38, -75}, {30, 30});
        gem.AddComponent<Platform::UI::Image>().SetRaycastTarget(false);
        GameObject& ads = MakeChild(item, "AdsMark", {0, -75}, {56, 36});
        ads.AddComponent<Platform::UI::Image>().SetRaycastTarget(false);

        auto& view = item.AddComponent<MinerShopView>();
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
        view.Wire(std::move(parts));
        return view;
    });
}

MinerShopPanelSetup& BuildMinerShopStrip(GameObject& parent, MinerShopSkins skins) {
    GameObject& strip = MakeChild(parent, "MinerShop", {0, -620}, {1080, 240});
    auto& setup = strip.AddComponent<MinerShopPanelSetup>();
    GameObject& placeholder = MakeChild(strip, "Placeholder", {0, 0}, {1040, 220});
    placeholder.AddComponent<Platform::UI::Text>().SetText("...");

    GameObject& items = MakeChild(strip, "Items", {0, 0}, {1040, 220});
    auto& layout = items.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(4);
    layout.SetChildAlignment(Platform::UI::TextAlignment::MiddleCenter);
    auto& view = items.AddComponent<ShopPanelView>();
    view.Wire(Ref(layout), MinerShopItemTemplate(std::move(skins)));

    setup.Wire(Ref(placeholder), Ref(view));
    return setup;
}

} // namespace Assets::Gameplay
