/*
 * Builds the alert and no-internet popups, plus the preloader scene's own presenter that holds the
 * two. The gameplay scene's popup system calls the same two popup builders, so a change to either
 * layout shows in both scenes.
 */
#include "Assets/Scenes/Popups/PreloaderPopupsLayout.h"

#include "Assets/Gameplay/SceneParts.h"
#include "Platform/Localization/Localization.h"

namespace Assets::Scenes::Popups {

using namespace Assets::Gameplay;

UI::Popups::AlertPopup& BuildAlertPopup(Platform::Engine::GameObject& parent) {
    auto& root = MakePopupRoot(parent, "AlertPopup");
    auto& panel = MakePopupPanel(root, {900.0f, 640.0f});
    // Left empty, as is the button's label; both go to the popup, which also gets the button.
    auto& text = MakeInkText(panel, "Text", {0.0f, 90.0f}, {800.0f, 340.0f}, 44.0f);
    const auto button = MakeLabelledButton(panel, "Button", {0.0f, -200.0f}, {520.0f, 150.0f});
    return root.AddComponent<UI::Popups::AlertPopup>(
        UI::Popups::AlertPopup::Parts{&text, &button.label, &button.button});
}

UI::Popups::NoInternetPopup& BuildNoInternetPopup(Platform::Engine::GameObject& parent) {
    auto& root = MakePopupRoot(parent, "NoInternetPopup");
    auto& panel = MakePopupPanel(root, {900.0f, 640.0f});
    MakeLocalizedText(panel, "Text", {0.0f, 90.0f}, {800.0f, 340.0f}, 44.0f, "text-no-internet");
    const auto button = MakeLabelledButton(panel, "Button", {0.0f, -200.0f}, {520.0f, 150.0f});
    button.label.SetText(Platform::Localization::LocalizationTable::Shared().Localize("button-reconnect"));
    // Only the button is handed over, since the message and the label are already set here.
    return root.AddComponent<UI::Popups::NoInternetPopup>(UI::Popups::NoInternetPopup::Parts{&button.button});
}

UI::Popups::PreloaderPopupSystemSetup& BuildPreloaderPopupSystem(Platform::Engine::Scene& scene) {
    auto& system = scene.CreateRoot("Popups");
    system.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    system.Rect().SetSizeDelta({0.0f, 0.0f});
    // A root has no siblings under a common parent to order it, so this value has to stay above
    // that of the scene's other roots.
    system.SetSortOrder(100);
    auto& alert = BuildAlertPopup(system);
    auto& noInternet = BuildNoInternetPopup(system);
    return system.AddComponent<UI::Popups::PreloaderPopupSystemSetup>(
        UI::Popups::PreloaderPopupSystemSetup::Parts{&alert, &noInternet});
}

} // namespace Assets::Scenes::Popups
