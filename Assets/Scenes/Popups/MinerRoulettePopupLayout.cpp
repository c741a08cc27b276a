#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "Assets/Gameplay/SceneParts.h"

#include <string>

#include "Assets/Art/ArtSprites.h"
#include "Platform/Engine/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectMask.h"

namespace Assets::Scenes::Popups {

using namespace Assets::Gameplay;
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

// Measured from centre to centre: with cells 180 wide it leaves a gap of 20.
constexpr float CellStep = 200.0f;
constexpr Vec2 CellSize{180.0f, 220.0f};
// Decoys to the left of the winning cell fill the window while the strip slides in from the
// right; a few to its right fill the window at the end.
constexpr int DecoysBefore = 14;
// The 1000 wide window shows five cells, at -400 to 400, so at rest two are needed on each side of
// the winner.
constexpr int DecoysAfter = 2;
// Two cells stay in reserve for the window's left half: 200 * 12 = 2400 brings Cell-12 to the
// middle, with Cell-14 at -400 and Cell-10 at 400. Fewer reserved cells would leave a hole at the
// left.
constexpr float SlideDistance = CellStep * (DecoysBefore - 2);
constexpr Platform::Engine::Color FrameInk{0.95f, 0.65f, 0.15f, 1.0f};

UI::Popups::RouletteCellView& CreateCell(GameObject& strip, const std::string& name, float x) {
    GameObject& cell = MakeChild(strip, name, {x, 0.0f}, CellSize);
    auto& face = cell.AddComponent<Platform::UI::Image>();
    face.SetSprite(Assets::Art::Sprites::CellFilled());
    face.SetType(Platform::UI::ImageType::Sliced);
    constexpr float iconSide = 140.0f;
    constexpr float iconY = 10.0f;
    auto& icon = MakePicture(cell, "Icon", {0.0f, iconY}, {iconSide, iconSide});
    // The level number sits in the badge that the miner picture leaves free for it.
    const Vec2 badge{(Assets::Art::MinerBadge::centre.x - 0.5f) * iconSide,
                     iconY + (Assets::Art::MinerBadge::centre.y - 0.5f) * iconSide};
    auto& level = MakeInkText(cell, "Level", badge, {2.0f * Assets::Art::MinerBadge::diameter * iconSide, 48.0f}, 34.0f);
    Assets::Art::StyleOverArt(level);
    return cell.AddComponent<UI::Popups::RouletteCellView>(UI::Popups::RouletteCellView::Parts{&level, &icon});
}

} // namespace

UI::Popups::MinerRoulettePopup& BuildMinerRoulettePopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "MinerRoulettePopup");
    auto& panel = MakePopupPanel(root, {1000.0f, 700.0f});
    MakeLocalizedText(panel, "Title", {0.0f, 260.0f}, {900.0f, 90.0f}, 56.0f, "text-roulette");
    // The strip shows only inside the window, within the panel's frame.
    GameObject& window = MakeChild(panel, "Window", {0.0f, -20.0f}, {920.0f, 260.0f});
    window.AddComponent<Platform::UI::RectMask>();
    UI::Popups::MinerRoulettePopup::Parts parts;
    GameObject& strip = MakeChild(window, "Spinner", {0.0f, 0.0f}, {10.0f, CellSize.y});
    parts.spinner = &strip.Rect();
    parts.spinPosition = {SlideDistance, 0.0f, 0.0f};
    for (int i = DecoysBefore; i >= 1; --i) {
        parts.anotherCells.emplace_back(&CreateCell(strip, "Cell-" + std::to_string(i), -CellStep * i));
    }
    parts.winCell = &CreateCell(strip, "WinCell", 0.0f);
    for (int i = 1; i <= DecoysAfter; ++i) {
        parts.anotherCells.emplace_back(&CreateCell(strip, "Cell+" + std::to_string(i), CellStep * i));
    }
    // Two marks above and below the middle of the window show where the won miner stops.
    for (const float y : {CellSize.y / 2.0f + 16.0f, -CellSize.y / 2.0f - 16.0f}) {
        auto& mark = MakeChild(window, y > 0.0f ? "MarkTop" : "MarkBottom", {0.0f, y}, {CellSize.x + 20.0f, 12.0f})
                         .AddComponent<Platform::UI::Image>();
        mark.SetColor(FrameInk);
        mark.SetRaycastTarget(false);
    }
    return root.AddComponent<UI::Popups::MinerRoulettePopup>(parts);
}

} // namespace Assets::Scenes::Popups
