#include "Assets/Gameplay/MergeFieldTemplates.h"

#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Text.h"

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;

namespace {

GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    child.Rect().SetSizeDelta({0.0f, 0.0f});
    return child;
}

// A decoration that never takes the pointer from the cell or miner it belongs to.
template <typename G>
G& Decoration(GameObject& object) {
    G& graphic = object.AddComponent<G>();
    graphic.SetRaycastTarget(false);
    return graphic;
}

} // namespace

Platform::Engine::Template<UI::MergePanel::CellView> MakeCellTemplate(Platform::Engine::Vec2 matrixSpeed) {
    return Platform::Engine::Template<UI::MergePanel::CellView>([matrixSpeed](GameObject& parent)
                                                                    -> UI::MergePanel::CellView& {
        GameObject& root = parent.CreateChild("Cell");
        root.AddComponent<Platform::UI::Image>().SetColor({0.15f, 0.15f, 0.2f, 1.0f});
        GameObject& filled = Stretched(root, "FilledBackground");
        Decoration<Platform::UI::Image>(filled).SetColor({0.3f, 0.3f, 0.35f, 1.0f});
        GameObject& powered = Stretched(root, "Powered");
        GameObject& matrix = Stretched(powered, "Matrix");
        auto& matrixImage = Decoration<Platform::UI::RawImage>(matrix);
        GameObject& highlight = Stretched(root, "Highlight");
        Decoration<Platform::UI::Image>(highlight).SetColor({1.0f, 0.9f, 0.3f, 0.5f});
        filled.SetActive(false);
        powered.SetActive(false);
        highlight.SetActive(false);
        UI::MergePanel::CellView::Parts parts{filled, powered, highlight, matrixImage, matrixSpeed};
        return root.AddComponent<UI::MergePanel::CellView>(parts);
    });
}

Platform::Engine::Template<UI::MergePanel::MinerView> MakeMinerTemplate() {
    return Platform::Engine::Template<UI::MergePanel::MinerView>([](GameObject& parent)
                                                                     -> UI::MergePanel::MinerView& {
        GameObject& root = parent.CreateChild("Miner");
        root.Rect().SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The hit area of the miner: clear, but catching the pointer.
        root.AddComponent<Platform::UI::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        GameObject& common = Stretched(root, "CommonState");
        GameObject& iconObject = Stretched(common, "Icon");
        auto& icon = Decoration<Platform::UI::Image>(iconObject);
        icon.SetPreserveAspect(true);
        GameObject& levelObject = common.CreateChild("Level");
        levelObject.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 0.3f});
        levelObject.Rect().SetSizeDelta({0.0f, 0.0f});
        auto& level = levelObject.AddComponent<Platform::UI::Text>();
        level.SetBold(true);
        GameObject& boxState = Stretched(root, "BoxState");
        auto& box = Decoration<Platform::UI::Image>(Stretched(boxState, "Box"));
        auto& shake = root.AddComponent<UI::Utils::ShakeAnimation>();
        shake.SetImageToShake(icon);
        UI::MergePanel::MinerView::Parts parts{common, boxState, shake, icon, level, box};
        return root.AddComponent<UI::MergePanel::MinerView>(parts);
    });
}

} // namespace Assets::Gameplay
