#include "Assets/Gameplay/BottomPanelTemplate.h"

#include "Assets/Gameplay/SceneParts.h"

#include <utility>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using namespace UI::BottomPanel;

BottomPanelSetup& BuildBottomPanel(GameObject& parent, Platform::UI::SpritePtr trashNormal,
                                   Platform::UI::SpritePtr trashHighlighted) {
    GameObject& panel = MakeChild(parent, "BottomPanel", {0, -860}, {1080, 200});
    auto& setup = panel.AddComponent<BottomPanelSetup>();
    auto& shop = MakeButton(panel, "Shop", {-440, 0}, {160, 160});
    auto& upgrades = MakeButton(panel, "Upgrades", {-260, 0}, {160, 160});
    auto& missions = MakeButton(panel, "Missions", {260, 0}, {160, 160});
    auto& referral = MakeButton(panel, "Referral", {440, 0}, {160, 160});

    auto& boxButton = MakeButton(panel, "BlueBox", {0, 0}, {200, 200});
    auto& fill = MakeFill(boxButton.GetGameObject(), "Fill", {0, 0}, {180, 180});
    fill.SetRaycastTarget(false);
    auto& box = boxButton.GetGameObject().AddComponent<BlueBoxView>();
    box.Wire(Ref(fill), Ref(boxButton));

    GameObject& area = MakeChild(panel, "Area", {0, 150}, {1080, 100});
    GameObject& social = MakeChild(area, "Social", {0, 0}, {1080, 100});
    MakeText(social, "Label", {0, 0}, {1000, 90});
    auto& socialView = social.AddComponent<SocialView>();
    auto& trashImage = MakeImage(area, "TrashCan", {0, 0}, {200, 100});
    trashImage.SetSprite(trashNormal);
    auto& trash = trashImage.GetGameObject().AddComponent<TrashCanView>();
    trash.Wire(Ref(trashImage), std::move(trashNormal), std::move(trashHighlighted));

    setup.Wire(Ref(shop), Ref(upgrades), Ref(missions), Ref(referral), Ref(box), Ref(socialView), Ref(trash));
    return setup;
}

} // namespace Assets::Gameplay
