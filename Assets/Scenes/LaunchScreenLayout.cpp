/*
 * Builds the launch screen as one stretched root whose children are stacked from back to front:
 * shade, emblem, title and progress track. The images are kept out of hit testing, and the moving
 * part is left to LaunchProgressBar.
 */
#include "Assets/Scenes/LaunchScreenLayout.h"

#include "Assets/Art/ArtSprites.h"
#include "Assets/Art/Palette.h"
#include "Assets/Gameplay/SceneParts.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Launch/LaunchProgressBar.h"

namespace Assets::Scenes {

using Gameplay::MakeChild;
using Platform::Engine::GameObject;

void BuildLaunchScreen(Platform::Engine::Scene& scene) {
    GameObject& root = scene.CreateRoot("LaunchScreen");
    // Anchors at opposite corners with a zero size delta make the root exactly as large as its
    // parent.
    root.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.Rect().SetSizeDelta({0.0f, 0.0f});
    auto& backdrop = root.AddComponent<Platform::UI::Image>();
    backdrop.SetSprite(Art::ArtSprite("Art/Locations/location_6.svg", 540, 960));
    backdrop.SetRaycastTarget(false);

    // Created before the emblem, title and track, so it dims the backdrop but not them.
    auto& shade = MakeChild(root, "Shade", {0.0f, 0.0f}, {1080.0f, 1920.0f}).AddComponent<Platform::UI::Image>();
    shade.SetColor(Art::Palette::Night.WithAlpha(0.35f));
    shade.SetRaycastTarget(false);

    auto& emblem = MakeChild(root, "Emblem", {0.0f, 280.0f}, {760.0f, 760.0f}).AddComponent<Platform::UI::Image>();
    emblem.SetSprite(Art::Sprites::TitleEmblem());
    emblem.SetPreserveAspect(true);
    emblem.SetRaycastTarget(false);

    // The emblem spans y from -100 to 660 and the title box -290 to -90, so the boxes overlap by
    // 10 and the title, made later, draws on top.
    auto& title = MakeChild(root, "Title", {0.0f, -190.0f}, {1000.0f, 200.0f}).AddComponent<Platform::UI::Text>();
    title.SetText("ORVEL");
    title.SetFontSize(170.0f);
    Art::StyleOverArt(title);

    GameObject& track = MakeChild(root, "Progress", {0.0f, -560.0f}, {640.0f, 56.0f});
    auto& trackImage = track.AddComponent<Platform::UI::Image>();
    trackImage.SetSprite(Art::Sprites::ProgressTrack());
    // Sliced, so the rounded ends keep their shape when the sprite is stretched to 640 by 56.
    trackImage.SetType(Platform::UI::ImageType::Sliced);
    trackImage.SetRaycastTarget(false);
    // Gets no position or size here; its image goes to LaunchProgressBar, which runs the sweep
    // inside the track.
    GameObject& segment = track.CreateChild("Segment");
    auto& segmentImage = segment.AddComponent<Platform::UI::Image>();
    segmentImage.SetSprite(Art::Sprites::ProgressFill());
    segmentImage.SetType(Platform::UI::ImageType::Sliced);
    segmentImage.SetRaycastTarget(false);
    track.AddComponent<UI::Launch::LaunchProgressBar>(UI::Launch::LaunchProgressBar::Parts{segmentImage});
}

} // namespace Assets::Scenes
