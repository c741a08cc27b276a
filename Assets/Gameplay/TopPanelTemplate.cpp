#include "Assets/Gameplay/TopPanelTemplate.h"

#include "Assets/Gameplay/SceneParts.h"

#include <string>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using Platform::Engine::Vec2;
using namespace UI::TopPanel;

namespace {

FilledButtonView& BuildFilledButton(GameObject& parent, const std::string& name, Vec2 position) {
    auto& button = MakeButton(parent, name, position, {120, 120});
    GameObject& object = button.GetGameObject();
    auto& fill = MakeFill(object, "Fill", {0, 0}, {110, 110});
    fill.SetRaycastTarget(false);
    auto& highlight = MakeImage(object, "Highlight", {0, 0}, {130, 130});
    highlight.SetRaycastTarget(false);
    highlight.SetEnabled(false);
    auto& view = object.AddComponent<FilledButtonView>();
    view.Wire(Ref(highlight), Ref(fill), Ref(button));
    return view;
}

} // namespace

TopPanelSetup& BuildTopPanel(GameObject& parent) {
    GameObject& panel = MakeChild(parent, "TopPanel", {0, 860}, {1080, 200});
    auto& setup = panel.AddComponent<TopPanelSetup>();

    GameObject& resources = MakeChild(panel, "Resources", {-220, 40}, {560, 80});
    auto& money = MakeText(resources, "Money", {-140, 0}, {240, 70});
    auto& gems = MakeText(resources, "Gems", {100, 0}, {160, 70});
    auto& shop = MakeButton(resources, "ShopButton", {240, 0}, {70, 70});
    auto& resourcesView = resources.AddComponent<ResourcesView>();
    resourcesView.Wire(Ref(money), Ref(gems), Ref(shop));

    auto& freeGem = BuildFilledButton(panel, "FreeGem", {-300, -60});
    auto& relocate = BuildFilledButton(panel, "Relocate", {-150, -60});
    auto& balance = BuildFilledButton(panel, "Balance", {0, -60});
    auto& settings = MakeButton(panel, "Settings", {460, 40}, {90, 90});

    setup.Wire(Ref(settings), Ref(resourcesView), Ref(freeGem), Ref(relocate), Ref(balance));
    return setup;
}

} // namespace Assets::Gameplay
