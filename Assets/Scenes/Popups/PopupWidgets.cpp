/*
 * Builds the common pieces of the popup layouts as child objects with UI components under a parent
 * the caller supplies. Apart from the root, the pieces are sized and positioned by CreatePlaced;
 * CreateLocalizedText builds on CreateText, and so does the label inside CreateButton. A layout
 * makes the root first, then a panel in it, then widgets in the panel. The returned references
 * point into the object tree.
 */
#include "Assets/Scenes/Popups/PopupWidgets.h"

#include <utility>

#include "Assets/Art/ArtSprites.h"
#include "Assets/Art/Palette.h"
#include "Platform/Engine/Color.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Image.h"

namespace Assets::Scenes::Popups {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

constexpr Color Ink = Assets::Art::Palette::Text;

GameObject& CreatePlaced(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.Rect().SetFixedSize(size);
    object.Rect().SetAnchoredPosition(position);
    return object;
}

} // namespace

GameObject& CreatePopupRoot(GameObject& parent, std::string name) {
    GameObject& root = parent.CreateChild(std::move(name));
    // The root is inactive before any component is added, so a popup behaviour the layouts add
    // later also joins an inactive object.
    root.SetActive(false);
    // Anchors on the parent's opposite corners with a zero size delta make the root match the
    // parent's size.
    root.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.Rect().SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<Platform::UI::Image>().SetColor(Assets::Art::Palette::Backdrop);
    return root;
}

GameObject& CreatePanel(GameObject& root, Vec2 size) {
    GameObject& panel = CreatePlaced(root, "Panel", {0.0f, 0.0f}, size);
    auto& frame = panel.AddComponent<Platform::UI::Image>();
    frame.SetSprite(Assets::Art::Sprites::PopupFrame());
    // Slicing stretches the middle and keeps the borders, so one frame sprite serves cards of
    // different sizes.
    frame.SetType(Platform::UI::ImageType::Sliced);
    return panel;
}

Platform::UI::Text& CreateText(GameObject& parent, std::string name, Vec2 position, Vec2 size, float fontSize) {
    auto& text = CreatePlaced(parent, std::move(name), position, size).AddComponent<Platform::UI::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Ink);
    return text;
}

Platform::UI::Text& CreateLocalizedText(GameObject& parent, std::string name, Vec2 position, Vec2 size, float fontSize,
                                        std::string_view key) {
    auto& text = CreateText(parent, std::move(name), position, size, fontSize);
    // The key is looked up once, while building.
    text.SetText(Platform::Localization::LocalizationTable::Shared().Localize(key));
    return text;
}

LabelledButton CreateButton(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = CreatePlaced(parent, std::move(name), position, size);
    auto& image = object.AddComponent<Platform::UI::Image>();
    image.SetSprite(Assets::Art::Sprites::Button(Assets::Art::ButtonColour::Green));
    image.SetType(Platform::UI::ImageType::Sliced);
    auto& button = object.AddComponent<Platform::UI::Button>();
    // The button refers to the image, so the image has to be added first.
    button.SetTargetGraphic(&image);
    auto& label = CreateText(object, "Label", {0.0f, 0.0f}, size, 44.0f);
    Assets::Art::StyleOverArt(label);
    return {button, label};
}

} // namespace Assets::Scenes::Popups
