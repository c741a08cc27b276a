#include "Assets/Gameplay/TabScreensTemplates.h"

#include "Assets/Gameplay/SceneParts.h"
#include "Platform/UI/LinearLayoutGroup.h"

#include <utility>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using Platform::Engine::Template;

namespace {

constexpr float MissionBarWidth = 400.0f;

GameObject& MakeList(GameObject& parent, const std::string& name) {
    GameObject& list = MakeChild(parent, name, {0, 0}, {1000, 1400});
    list.AddComponent<Platform::UI::VerticalLayoutGroup>().SetSpacing(12);
    return list;
}

} // namespace

Template<UI::Upgrades::UpgradeView> UpgradeItemTemplate(const std::string& name) {
    return Template<UI::Upgrades::UpgradeView>([name](GameObject& parent) -> UI::Upgrades::UpgradeView& {
        GameObject& item = MakeChild(parent, name, {0, 0}, {1000, 160});
        item.AddComponent<Platform::UI::Image>();
        auto& icon = MakeImage(item, "Icon", {-420, 0}, {130, 130});
        auto& description = MakeText(item, "Description", {-80, 0}, {520, 140}, 28);
        auto& buy = MakeButton(item, "Buy", {370, 0}, {220, 110});
        auto& cost = MakeText(buy.GetGameObject(), "Cost", {0, 0}, {200, 90});
        auto& view = item.AddComponent<UI::Upgrades::UpgradeView>();
        view.Wire(Ref(icon), Ref(description), Ref(cost), Ref(buy));
        return view;
    });
}

Template<UI::Missions::MissionView> MissionItemTemplate() {
    return Template<UI::Missions::MissionView>([](GameObject& parent) -> UI::Missions::MissionView& {
        GameObject& item = MakeChild(parent, "Mission", {0, 0}, {1000, 180});
        item.AddComponent<Platform::UI::Image>();
        auto& description = MakeText(item, "Description", {-150, 40}, {640, 80}, 28);
        auto& bar = MakeImage(item, "Progress", {-150, -40}, {MissionBarWidth, 30});
        bar.GetGameObject().Rect().SetPivot({0.0f, 0.5f});
        auto& progressText = MakeText(item, "ProgressText", {-150, -40}, {MissionBarWidth, 30}, 24);
        auto& collect = MakeButton(item, "Collect", {370, 0}, {220, 110});
        MakeText(collect.GetGameObject(), "Label", {0, 0}, {200, 90}).SetText("OK");
        auto& view = item.AddComponent<UI::Missions::MissionView>();
        view.Wire(Ref(description), MissionBarWidth, Ref(bar), Ref(progressText), Ref(collect));
        return view;
    });
}

Template<UI::Shop::ShopPurchaseView> ShopPurchaseItemTemplate() {
    return Template<UI::Shop::ShopPurchaseView>([](GameObject& parent) -> UI::Shop::ShopPurchaseView& {
        GameObject& item = MakeChild(parent, "GemPack", {0, 0}, {300, 360});
        item.AddComponent<Platform::UI::Image>();
        auto& gems = MakeText(item, "Gems", {0, 80}, {260, 80});
        auto& button = MakeButton(item, "Buy", {0, -110}, {240, 100});
        auto& price = MakeText(button.GetGameObject(), "Price", {0, 0}, {220, 80});
        auto& view = item.AddComponent<UI::Shop::ShopPurchaseView>();
        view.Wire(Ref(gems), Ref(price), Ref(button));
        return view;
    });
}

UI::Upgrades::UpgradesPanelSetup& BuildUpgradesTab(GameObject& parent) {
    GameObject& screen = MakeChild(parent, "Upgrades", {0, 0}, {1080, 1500});
    auto& setup = screen.AddComponent<UI::Upgrades::UpgradesPanelSetup>();
    GameObject& list = MakeList(screen, "Items");
    setup.Wire(UpgradeItemTemplate("UpgradeGems"), UpgradeItemTemplate("UpgradeAds"), Ref(list));
    return setup;
}

UI::Missions::MissionsPanelSetup& BuildMissionsTab(GameObject& parent) {
    GameObject& screen = MakeChild(parent, "Missions", {0, 0}, {1080, 1500});
    auto& setup = screen.AddComponent<UI::Missions::MissionsPanelSetup>();
    GameObject& list = MakeList(screen, "Items");
    setup.Wire(MissionItemTemplate(), Ref(list));
    return setup;
}

UI::Shop::ShopPanelSetup& BuildShopTab(GameObject& parent, std::string terms, std::string privacyPolicy) {
    GameObject& screen = MakeChild(parent, "Shop", {0, 0}, {1080, 1500});
    auto& setup = screen.AddComponent<UI::Shop::ShopPanelSetup>();
    GameObject& packs = MakeChild(screen, "GemPacks", {0, 400}, {1000, 380});
    packs.AddComponent<Platform::UI::HorizontalLayoutGroup>().SetSpacing(20);
    auto& roulette = MakeButton(screen, "Wheel", {0, 50}, {600, 160});
    auto& subscription = MakeButton(screen, "Subscription", {0, -250}, {900, 300});
    GameObject& active = MakeChild(subscription.GetGameObject(), "Active", {0, 0}, {900, 300});
    MakeText(active, "Label", {0, 0}, {880, 120});
    GameObject& notActive = MakeChild(subscription.GetGameObject(), "NotActive", {0, 0}, {900, 300});
    MakeText(notActive, "Label", {0, 0}, {880, 120});
    auto& privacy = MakeButton(screen, "Privacy", {-250, -650}, {400, 80});
    auto& termsButton = MakeButton(screen, "Terms", {250, -650}, {400, 80});

    UI::Shop::ShopPanelSetup::Parts parts;
    parts.shopPurchasePrefab = ShopPurchaseItemTemplate();
    parts.shopPurchaseContainer = Ref(packs);
    parts.rouletteButton = Ref(roulette);
    parts.subscriptionButton = Ref(subscription);
    parts.privacyButton = Ref(privacy);
    parts.termsButton = Ref(termsButton);
    parts.subscriptionActive = Ref(active);
    parts.subscriptionNotActive = Ref(notActive);
    parts.terms = std::move(terms);
    parts.privacypolicy = std::move(privacyPolicy);
    setup.Wire(std::move(parts));
    // The editor's bindings of the two link buttons.
    Ref<UI::Shop::ShopPanelSetup> self(setup);
    privacy.AddListener([self] { if (auto* shop = self.Get()) shop->PrivacyPolicy(); });
    termsButton.AddListener([self] { if (auto* shop = self.Get()) shop->Terms(); });
    return setup;
}

UI::Referral::ReferralPanelSetup& BuildReferralTab(GameObject& parent) {
    GameObject& screen = MakeChild(parent, "Referral", {0, 0}, {1080, 1500});
    auto& setup = screen.AddComponent<UI::Referral::ReferralPanelSetup>();
    auto& code = MakeText(screen, "Code", {-100, 300}, {600, 100});
    auto& copy = MakeButton(screen, "Copy", {320, 300}, {200, 100});
    auto& referrals = MakeText(screen, "Referrals", {0, 100}, {600, 80});
    auto& gems = MakeText(screen, "Gems", {0, 0}, {600, 80});
    setup.Wire(Ref(code), Ref(copy), Ref(referrals), Ref(gems));
    return setup;
}

} // namespace Assets::Gameplay
