/*
 * Builds the upgrades, missions, shop and referral screens, and the templates of the rows and
 * packs shown in them. Each builder lays out a screen under the given parent, then adds a setup
 * component that receives references to the changing parts and, where items are repeated, their
 * template and container. The upgrades and missions screens share one scrolling list, while the
 * shop places its gem packs in a row. The setup component is added after the objects it refers to,
 * since its parts need them to exist.
 */
#include "Assets/Gameplay/TabScreensTemplates.h"

#include "Assets/Gameplay/SceneParts.h"
#include "Assets/Art/Palette.h"
#include "Platform/UI/LinearLayoutGroup.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/ScrollRect.h"

#include <utility>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using Platform::Engine::Template;

namespace {

// The track, the fill and the text all use this width, and the mission view receives it too, so a
// full bar and its track keep the same length.
constexpr float MissionBarWidth = 400.0f;

// A list that scrolls when its rows outgrow the screen: the viewport `List` clips and drags
// (its clear image catches the pointer between the rows), and its content `name` stacks the rows
// from the top. Returns the content, the rows' parent.
GameObject& MakeList(GameObject& parent, const std::string& name) {
    GameObject& viewport = MakeChild(parent, "List", {0, 0}, {1040, 1480});
    auto& catcher = viewport.AddComponent<Platform::UI::Image>();
    catcher.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    viewport.AddComponent<Platform::UI::RectMask>();
    GameObject& list = viewport.CreateChild(name);
    // Both anchors lie on the viewport's top edge and the pivot is at the top, so a change of
    // height moves the lower end and the first row stays in place. The horizontal anchors span the
    // viewport, so a width delta of zero gives its full width.
    list.Rect().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    list.Rect().SetPivot({0.5f, 1.0f});
    list.Rect().SetSizeDelta({0.0f, 1480.0f});
    auto& layout = list.AddComponent<Platform::UI::VerticalLayoutGroup>();
    // The starting height of 1480 less the padding of 20 leaves 1460 for rows. Eight upgrade rows
    // of 160 with seven gaps take 1364, and a ninth would need 1536. Mission rows of 180 fit seven
    // times, at 1332.
    layout.SetSpacing(12);
    layout.SetPadding({0.0f, 0.0f, 10.0f, 10.0f});
    layout.SetChildAlignment(Platform::UI::TextAlignment::UpperCenter);
    viewport.AddComponent<Platform::UI::ScrollRect>(Ref(list.Rect()));
    return list;
}

} // namespace

// The name and the flag are captured by value, because the closure runs later, when the string
// behind the reference may be gone.
Template<UI::Upgrades::UpgradeView> UpgradeItemTemplate(const std::string& name, bool forAds) {
    return Template<UI::Upgrades::UpgradeView>([name, forAds](GameObject& parent) -> UI::Upgrades::UpgradeView& {
        GameObject& item = MakeChild(parent, name, {0, 0}, {1000, 160});
        SetSliced(item.AddComponent<Platform::UI::Image>(), Art::Sprites::Panel());
        auto& icon = MakeImage(item, "Icon", {-420, 0}, {130, 130});
        icon.SetPreserveAspect(true);
        auto& description = MakeText(item, "Description", {-80, 0}, {520, 140}, 34);
        auto& buy = MakeArtButton(item, "Buy", {370, 0}, {220, 110},
                                  forAds ? Art::ButtonColour::Blue : Art::ButtonColour::Green);
        // This helper holds the button by reference, which is fine because it is used only while
        // this one row is being built. Its marks ignore the pointer, so a press on them still
        // belongs to the button.
        auto mark = [&buy](const char* markName, Platform::UI::SpritePtr sprite, Platform::Engine::Vec2 size) -> GameObject& {
            auto& image = MakeImage(buy.GetGameObject(), markName, {-66, 0}, size);
            image.SetSprite(std::move(sprite));
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
            return image.GetGameObject();
        };
        UI::Upgrades::UpgradeView::Parts parts;
        parts.icon = Ref(icon);
        parts.description = Ref(description);
        parts.buyButton = Ref(buy);
        if (forAds) {
            // An advertisement costs nothing to count: the button says what it takes instead.
            mark("VideoMark", Art::Sprites::Ad(), {64, 56});
            MakeLabel(buy.GetGameObject(), "Label", {26, 0}, {140, 90}, 34).SetText("Watch");
            // The cost text is made for advertisement rows as well, but inactive, so the view's
            // cost reference is set in both branches. The two currency marks are left unset here.
            auto& cost = MakeLabel(buy.GetGameObject(), "Cost", {26, 0}, {140, 90}, 36);
            cost.GetGameObject().SetActive(false);
            parts.cost = Ref(cost);
        } else {
            // Both currency marks take the same place left of the cost and start active; the view
            // gets a reference to each.
            GameObject& coin = mark("MoneyMark", Art::Sprites::Coin(), {52, 52});
            GameObject& gem = mark("GemMark", Art::Sprites::Gem(), {52, 52});
            auto& cost = MakeLabel(buy.GetGameObject(), "Cost", {26, 0}, {150, 90}, 36);
            parts.cost = Ref(cost);
            parts.moneyMark = Ref(coin);
            parts.gemMark = Ref(gem);
        }
        return item.AddComponent<UI::Upgrades::UpgradeView>(std::move(parts));
    });
}

Template<UI::Missions::MissionView> MissionItemTemplate() {
    return Template<UI::Missions::MissionView>([](GameObject& parent) -> UI::Missions::MissionView& {
        GameObject& item = MakeChild(parent, "Mission", {0, 0}, {1000, 180});
        SetSliced(item.AddComponent<Platform::UI::Image>(), Art::Sprites::Panel());
        auto& description = MakeText(item, "Description", {-150, 40}, {640, 80}, 34);
        auto& track = MakeImage(item, "ProgressTrack", {-150, -40}, {MissionBarWidth, 36});
        SetSliced(track, Art::Sprites::ProgressTrack());
        // The pivot sits on the left edge, so a new width moves only the right end and the bar
        // grows rightwards. The track, the fill and the text need the same pivot to stay aligned
        // with one another.
        track.GetGameObject().Rect().SetPivot({0.0f, 0.5f});
        auto& bar = MakeImage(item, "Progress", {-150, -40}, {MissionBarWidth, 36});
        SetSliced(bar, Art::Sprites::ProgressFill());
        bar.GetGameObject().Rect().SetPivot({0.0f, 0.5f});
        auto& progressText = MakeLabel(item, "ProgressText", {-150, -40}, {MissionBarWidth, 36}, 28);
        progressText.GetGameObject().Rect().SetPivot({0.0f, 0.5f});
        auto& collect = MakeArtButton(item, "Collect", {370, 0}, {220, 110}, Art::ButtonColour::Gold);
        MakeLabel(collect.GetGameObject(), "Label", {0, 0}, {200, 90}, 40).SetText("OK");
        // The view gets the fill but not the track, which stays as it is built here.
        return item.AddComponent<UI::Missions::MissionView>(
            UI::Missions::MissionView::Parts{Ref(description), MissionBarWidth, Ref(bar), Ref(progressText), Ref(collect)});
    });
}

// The gem picture is fixed for every pack; only the gem count, the price and the button are handed
// to the view. The price is a child of the button, so it moves and hides with it.
Template<UI::Shop::ShopPurchaseView> ShopPurchaseItemTemplate() {
    return Template<UI::Shop::ShopPurchaseView>([](GameObject& parent) -> UI::Shop::ShopPurchaseView& {
        GameObject& item = MakeChild(parent, "GemPack", {0, 0}, {230, 340});
        SetSliced(item.AddComponent<Platform::UI::Image>(), Art::Sprites::Panel());
        auto& gem = MakeImage(item, "GemIcon", {0, 70}, {110, 110});
        gem.SetSprite(Art::Sprites::Gem());
        gem.SetRaycastTarget(false);
        auto& gems = MakeLabel(item, "Gems", {0, -20}, {210, 70}, 48);
        auto& button = MakeArtButton(item, "Buy", {0, -112}, {200, 90}, Art::ButtonColour::Green);
        auto& price = MakeLabel(button.GetGameObject(), "Price", {0, 0}, {190, 80}, 34);
        return item.AddComponent<UI::Shop::ShopPurchaseView>(
            UI::Shop::ShopPurchaseView::Parts{Ref(gems), Ref(price), Ref(button)});
    });
}

UI::Upgrades::UpgradesPanelSetup& BuildUpgradesTab(GameObject& parent) {
    GameObject& screen = MakeChild(parent, "Upgrades", {0, 0}, {1080, 1500});
    GameObject& list = MakeList(screen, "Items");
    // The setup receives two row templates but a single container, so paid rows and advertisement
    // rows stand in the same list.
    return screen.AddComponent<UI::Upgrades::UpgradesPanelSetup>(UI::Upgrades::UpgradesPanelSetup::Parts{
        UpgradeItemTemplate("UpgradeGems", false), UpgradeItemTemplate("UpgradeAds", true), Ref(list)});
}

UI::Missions::MissionsPanelSetup& BuildMissionsTab(GameObject& parent) {
    GameObject& screen = MakeChild(parent, "Missions", {0, 0}, {1080, 1500});
    GameObject& list = MakeList(screen, "Items");
    return screen.AddComponent<UI::Missions::MissionsPanelSetup>(
        UI::Missions::MissionsPanelSetup::Parts{MissionItemTemplate(), Ref(list)});
}

UI::Shop::ShopPanelSetup& BuildShopTab(GameObject& parent, std::string terms, std::string privacyPolicy) {
    GameObject& screen = MakeChild(parent, "Shop", {0, 0}, {1080, 1500});
    GameObject& packs = MakeChild(screen, "GemPacks", {0, 400}, {1000, 380});
    auto& packRow = packs.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    // Four packs of 230 with three gaps of 16 take 968 of the row's 1000; a fifth would need 1214.
    // This row has no mask and no scrolling, unlike the lists.
    packRow.SetSpacing(16);
    packRow.SetChildAlignment(Platform::UI::TextAlignment::MiddleCenter);
    auto& roulette = MakeArtButton(screen, "Wheel", {0, 50}, {600, 160}, Art::ButtonColour::Gold);
    MakeLabel(roulette.GetGameObject(), "Label", {0, 0}, {560, 120}, 52).SetText("Spin the wheel");
    // The subscription card: its name, what it gives (from the configuration) and for how long.
    auto& subscription = MakeArtButton(screen, "Subscription", {0, -260}, {900, 340}, Art::ButtonColour::Blue);
    GameObject& card = subscription.GetGameObject();
    // The two state objects cover the same card and are both created active; the setup gets a
    // reference to each. Anything that belongs to one state must hang under its object.
    GameObject& active = MakeChild(card, "Active", {0, 0}, {900, 340});
    MakeLabel(active, "Label", {0, 112}, {860, 70}, 50).SetText("Subscription active");
    GameObject& notActive = MakeChild(card, "NotActive", {0, 0}, {900, 340});
    MakeLabel(notActive, "Label", {0, 112}, {860, 70}, 54).SetText("Subscribe");
    auto& period = MakeLabel(notActive, "Period", {0, -118}, {860, 50}, 36);
    period.SetText("30 days");
    period.SetColor(Art::Palette::Gold);
    // The benefits hang on the card itself and not on either state object, so they do not vanish
    // when one of the states is switched off.
    auto& benefits = MakeLabel(card, "Benefits", {0, 0}, {860, 150}, 36);
    auto& privacy = MakeArtButton(screen, "Privacy", {-250, -650}, {400, 80}, Art::ButtonColour::Grey);
    auto& termsButton = MakeArtButton(screen, "Terms", {250, -650}, {400, 80}, Art::ButtonColour::Grey);
    MakeLabel(privacy.GetGameObject(), "Label", {0, 0}, {380, 70}, 32).SetText("Privacy policy");
    MakeLabel(termsButton.GetGameObject(), "Label", {0, 0}, {380, 70}, 32).SetText("Terms of use");

    UI::Shop::ShopPanelSetup::Parts parts;
    parts.shopPurchasePrefab = ShopPurchaseItemTemplate();
    parts.shopPurchaseContainer = Ref(packs);
    parts.rouletteButton = Ref(roulette);
    parts.subscriptionButton = Ref(subscription);
    parts.privacyButton = Ref(privacy);
    parts.termsButton = Ref(termsButton);
    parts.subscriptionActive = Ref(active);
    parts.subscriptionNotActive = Ref(notActive);
    parts.subscriptionBenefits = Ref(benefits);
    // Both strings came in by value and are moved on, so neither may be read after this point.
    parts.terms = std::move(terms);
    parts.privacypolicy = std::move(privacyPolicy);
    auto& setup = screen.AddComponent<UI::Shop::ShopPanelSetup>(std::move(parts));
    // The editor's bindings of the two link buttons.
    Ref<UI::Shop::ShopPanelSetup> self(setup);
    // The reference is resolved at each press, and a press does nothing once the setup can no
    // longer be reached.
    privacy.AddListener([self] { if (auto* shop = self.Get()) shop->PrivacyPolicy(); });
    termsButton.AddListener([self] { if (auto* shop = self.Get()) shop->Terms(); });
    return setup;
}

UI::Referral::ReferralPanelSetup& BuildReferralTab(GameObject& parent) {
    GameObject& screen = MakeChild(parent, "Referral", {0, 0}, {1080, 1500});
    // The code text ends at x 200 and the copy button begins at 220, so a wider text would run
    // under the button.
    auto& code = MakeLabel(screen, "Code", {-100, 300}, {600, 100}, 48);
    auto& copy = MakeArtButton(screen, "Copy", {320, 300}, {200, 100}, Art::ButtonColour::Green);
    MakeLabel(copy.GetGameObject(), "Label", {0, 0}, {180, 80}, 36).SetText("Copy");
    MakeText(screen, "CodeCaption", {0, 400}, {900, 60}, 36).SetText("Your code");
    MakeText(screen, "ReferralsCaption", {0, 170}, {900, 60}, 36).SetText("Friends who joined");
    auto& referrals = MakeLabel(screen, "Referrals", {0, 100}, {600, 80}, 56);
    MakeText(screen, "GemsCaption", {0, 0}, {900, 60}, 36).SetText("Gems earned");
    auto& gems = MakeLabel(screen, "Gems", {0, -70}, {600, 80}, 56);
    // Only the code, the copy button and the two figures go to the setup; the captions are fixed
    // once they are built.
    return screen.AddComponent<UI::Referral::ReferralPanelSetup>(
        UI::Referral::ReferralPanelSetup::Parts{Ref(code), Ref(copy), Ref(referrals), Ref(gems)});
}

} // namespace Assets::Gameplay
