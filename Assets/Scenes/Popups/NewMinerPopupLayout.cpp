/*
 * Lays out the popup for a new miner: two miners that fly in from mirrored sides, and the
 * resulting miner's picture with its figures below. CreateLaunchedMiner prepares one flying miner
 * with its anchor and rotation range, and BuildNewMinerPopup calls it for each side, then gathers
 * the animation setups, texts and marker transforms into the Parts the popup component is built
 * from.
 */
#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "Assets/Gameplay/SceneParts.h"

#include "Scripts/Animation/MinerAnimationSetup.h"

namespace Assets::Scenes::Popups {

using namespace Assets::Gameplay;
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

constexpr Vec2 MinerSize{300.0f, 300.0f};

// Refers to components that live on the scene's objects, so the struct may be dropped once their
// addresses are in Parts.
struct LaunchedMiner {
    Animation::MinerAnimationSetup& setup;
    Platform::UI::Text& level;
};

// One launched miner: hidden until its launch, flying first to its own anchor.
LaunchedMiner CreateLaunchedMiner(GameObject& panel, const std::string& name, Vec2 anchorAt, float rotationStart,
                                  float rotationEnd) {
    // A sibling of the miner, not its child, so the target stays in place while the miner moves.
    GameObject& anchor = MakeChild(panel, name + "Anchor", anchorAt, {10.0f, 10.0f});
    GameObject& object = MakeChild(panel, name, {0.0f, 0.0f}, MinerSize);
    object.SetActive(false);
    auto& icon = MakePicture(object, "Icon", {0.0f, 0.0f}, MinerSize);
    // Parented to the icon, so the level number follows the picture as it moves and turns.
    auto& level = MakeMinerBadgeLevel(icon.GetGameObject(), 40.0f);
    auto& setup = object.AddComponent<Animation::MinerAnimationSetup>();
    setup.SetIcon(&icon);
    setup.SetAnchor(&anchor.Rect());
    setup.SetRotationStart(rotationStart);
    setup.SetRotationEnd(rotationEnd);
    return {setup, level};
}

} // namespace

UI::Popups::NewMinerPopup& BuildNewMinerPopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "NewMinerPopup");
    auto& panel = MakePopupPanel(root, {900.0f, 1100.0f});
    MakeLocalizedText(panel, "Title", {0.0f, 470.0f}, {820.0f, 90.0f}, 56.0f, "text-new-miner");
    UI::Popups::NewMinerPopup::Parts parts;
    // Both markers share the centre of the "Miner" picture below, (0, 160); if the picture moves,
    // move them with it.
    parts.from = &MakeChild(panel, "From", {0.0f, 160.0f}, {10.0f, 10.0f}).Rect();
    parts.to = &MakeChild(panel, "To", {0.0f, 160.0f}, {10.0f, 10.0f}).Rect();
    const LaunchedMiner left = CreateLaunchedMiner(panel, "MinerLeft", {-260.0f, 240.0f}, 30.0f, -20.0f);
    // Mirrors the left miner: the anchor's x and both rotations change sign, so adjust the two
    // calls together.
    const LaunchedMiner right = CreateLaunchedMiner(panel, "MinerRight", {260.0f, 240.0f}, -30.0f, 20.0f);
    parts.minerLeft = &left.setup;
    parts.minerLeftLevel = &left.level;
    parts.minerRight = &right.setup;
    parts.minerRightLevel = &right.level;
    // Created after the launched miners and so drawn over them: a left miner at its anchor reaches
    // x -110, while this picture starts at -190.
    parts.miner = &MakePicture(panel, "Miner", {0.0f, 160.0f}, {380.0f, 380.0f});
    parts.minerLevel = &MakeMinerBadgeLevel(parts.miner->GetGameObject(), 50.0f);
    parts.level = &MakeInkText(panel, "Level", {0.0f, -110.0f}, {400.0f, 110.0f}, 80.0f);
    parts.level->SetBold(true);
    parts.name = &MakeInkText(panel, "Name", {0.0f, -210.0f}, {820.0f, 80.0f}, 52.0f);
    parts.coinsPerSecond = &MakeInkText(panel, "CoinsPerSecond", {0.0f, -290.0f}, {820.0f, 70.0f}, 40.0f);
    parts.button = &MakeLocalizedButton(panel, "Button", {0.0f, -430.0f}, {520.0f, 150.0f}, "button-continue").button;
    return root.AddComponent<UI::Popups::NewMinerPopup>(parts);
}

} // namespace Assets::Scenes::Popups
