/*
 * Builds the object trees of a merge field cell and of a miner as templates, that is, as functions
 * that run later with the parent to build under. Each function creates a root, hangs stretched
 * layers on it, and adds the view component last, because the view's parts refer to objects made
 * before it. The root image keeps the pointer, while the layers' graphics give it up through one
 * helper.
 */
#include "Assets/Gameplay/MergeFieldTemplates.h"

#include "Assets/Gameplay/SceneParts.h"

#include <string>

#include "Assets/Art/ArtSprites.h"
#include "Assets/Art/Palette.h"
#include "Platform/Engine/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Text.h"

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;

namespace {

// A decoration that never takes the pointer from the cell or miner it belongs to.
template <typename G>
G& Decoration(GameObject& object) {
    G& graphic = object.AddComponent<G>();
    graphic.SetRaycastTarget(false);
    return graphic;
}

} // namespace

// The speed is captured by value, because the template runs after this call has returned and its
// argument is gone.
Platform::Engine::Template<UI::MergePanel::CellView> MakeCellTemplate(Platform::Engine::Vec2 matrixSpeed) {
    return Platform::Engine::Template<UI::MergePanel::CellView>([matrixSpeed](GameObject& parent)
                                                                    -> UI::MergePanel::CellView& {
        GameObject& root = parent.CreateChild("Cell");
        root.AddComponent<Platform::UI::Image>().SetSprite(Art::Sprites::CellEmpty());
        GameObject& filled = MakeStretched(root, "FilledBackground");
        Decoration<Platform::UI::Image>(filled).SetSprite(Art::Sprites::CellFilled());
        GameObject& powered = MakeStretched(root, "Powered");
        Decoration<Platform::UI::Image>(powered).SetSprite(Art::Sprites::CellPowered());
        // The matrix is a faint glow over the lit cell: a bright one would drown the miner's number.
        GameObject& matrix = MakeStretched(powered, "Matrix");
        // The matrix hangs under the powered layer, not under the root, so switching that layer
        // off hides the glow with it.
        auto& matrixImage = Decoration<Platform::UI::RawImage>(matrix);
        matrixImage.SetColor(Art::Palette::Power.WithAlpha(0.12f));
        GameObject& highlight = MakeStretched(root, "Highlight");
        Decoration<Platform::UI::Image>(highlight).SetSprite(Art::Sprites::CellHighlight());
        // A new cell starts with just its empty background showing; the view receives these three
        // layers through its parts.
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
        GameObject& common = MakeStretched(root, "CommonState");
        GameObject& iconObject = MakeStretched(common, "Icon");
        auto& icon = Decoration<Platform::UI::Image>(iconObject);
        icon.SetPreserveAspect(true);
        // The level text is a child of the icon, so the shake given to the icon below carries the
        // number along.
        auto& level = MakeMinerBadgeLevel(iconObject, 32.0f);
        GameObject& boxState = MakeStretched(root, "BoxState");
        auto& box = Decoration<Platform::UI::Image>(MakeStretched(boxState, "Box"));
        // The shake component sits on the root but moves the icon, so the hit area stays where it
        // is. It has to exist before the parts are filled, since they refer to it.
        auto& shake = root.AddComponent<UI::Utils::ShakeAnimation>();
        shake.SetImageToShake(icon);
        UI::MergePanel::MinerView::Parts parts{common, boxState, shake, icon, level, box};
        return root.AddComponent<UI::MergePanel::MinerView>(parts);
    });
}

} // namespace Assets::Gameplay
