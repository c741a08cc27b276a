/*
 * Sets up the bonuses that fly across a layer. BuildFlyingBonuses makes a container and two edge
 * markers, then passes them with two templates to the FlyingBonusesSetup it adds to the layer. The
 * templates hold functions that build one bonus or one money text below a given parent. IconSize
 * is shared by the bonus and the markers, so the turning points move with the icon's size.
 */
#include "Assets/Gameplay/FlyingBonusTemplates.h"

#include "Assets/Gameplay/SceneParts.h"
#include "Scripts/UI/Utils/FlyingBonusPanelMarker.h"

#include <memory>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using namespace UI::FlyingBonuses;

namespace {

// Used for the bonus object and its glow, and for the markers' distance from the edges.
constexpr float IconSize = 150.0f;

// Makes a point without size, tied to one edge of the layer: anchorX 0 is the left edge and 1 the
// right, and offsetX is counted from there. It therefore keeps its distance at any layer width.
// The band goes into the marker as its lowest and highest Y.
UI::Utils::FlyingBonusPanelMarker& MakeMarker(GameObject& layer, const char* name, float anchorX, float offsetX,
                                              FlyingBonusBand band) {
    GameObject& object = layer.CreateChild(name);
    object.Rect().SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    object.Rect().SetAnchoredPosition({offsetX, 0.0f});
    object.Rect().SetSizeDelta({0.0f, 0.0f});
    auto& marker = object.AddComponent<UI::Utils::FlyingBonusPanelMarker>();
    marker.MinPosY = band.minY;
    marker.MaxPosY = band.maxY;
    return marker;
}

} // namespace

Platform::Engine::Template<BonusView> MakeFlyingBonusTemplate() {
    // Captures nothing, so the template can be kept after this function has returned.
    return Platform::Engine::Template<BonusView>([](GameObject& parent) -> BonusView& {
        GameObject& bonus = MakeChild(parent, "FlyingBonus", {0, 0}, {IconSize, IconSize});
        // A gold ring behind the icon tells a catchable bonus from the miners it flies over.
        auto& glow = MakeImage(bonus, "Glow", {0, 0}, {IconSize, IconSize});
        // Made anew each time a bonus is built, outside the table that ArtSprite keeps.
        glow.SetSprite(std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{
            "flying-bonus-glow",
            std::make_shared<const Platform::UI::Texture>(Platform::UI::Texture{"shape:ring:14", 160, 160}),
            {}}));
        glow.SetColor({1.0f, 0.78f, 0.15f, 1.0f});
        // 150 less 36 gives 114, which leaves 18 on each side for the ring to show around the
        // icon.
        auto& icon = MakeImage(bonus, "Icon", {0, 0}, {IconSize - 36.0f, IconSize - 36.0f});
        icon.SetPreserveAspect(true);
        // The view gets the icon alone, without a sprite set here; the ring is not handed over and
        // looks the same behind each icon.
        return bonus.AddComponent<BonusView>(BonusView::Parts{Ref(icon)});
    });
}

Platform::Engine::Template<MoneyBonusRewardView> MakeMoneyBonusRewardTemplate() {
    return Platform::Engine::Template<MoneyBonusRewardView>([](GameObject& parent) -> MoneyBonusRewardView& {
        GameObject& reward = MakeChild(parent, "MoneyReward", {0, 0}, {360, 90});
        auto& money = MakeText(reward, "Money", {0, 0}, {360, 90}, 64.0f);
        money.SetBold(true);
        money.SetColor({1.0f, 0.84f, 0.2f, 1.0f});
        // The amount is only for reading and must not take taps meant for what lies under it.
        money.SetRaycastTarget(false);
        return reward.AddComponent<MoneyBonusRewardView>(MoneyBonusRewardView::Parts{Ref(money)});
    });
}

FlyingBonusesSetup& BuildFlyingBonuses(GameObject& layer, FlyingBonusBand band) {
    GameObject& container = layer.CreateChild("Bonuses");
    // Anchored to all four edges with no extra size, so the container always covers the whole
    // layer.
    container.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    container.Rect().SetSizeDelta({0.0f, 0.0f});
    // Inside the edges by half an icon, so that a bonus at its turning point stays whole on screen.
    auto& left = MakeMarker(layer, "LeftMarker", 0.0f, IconSize * 0.5f + 10.0f, band);
    auto& right = MakeMarker(layer, "RightMarker", 1.0f, -(IconSize * 0.5f + 10.0f), band);

    FlyingBonusesSetup::Parts parts;
    parts.bonusPrefab = MakeFlyingBonusTemplate();
    parts.container = Ref(container);
    parts.moneyBonusRewardPrefab = MakeMoneyBonusRewardTemplate();
    parts.leftMarker = Ref(left);
    parts.rightMarker = Ref(right);
    // Added last, once the parts are complete, since they are moved into the component as it is
    // made.
    return layer.AddComponent<FlyingBonusesSetup>(std::move(parts));
}

} // namespace Assets::Gameplay
