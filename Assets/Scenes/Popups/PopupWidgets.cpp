#include "Assets/Scenes/Popups/PopupWidgets.h"

#include <utility>

#include "Platform/Engine/Color.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Image.h"

namespace Assets::Scenes::Popups {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

constexpr Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color Card{0.16f, 0.18f, 0.24f, 1.0f};
constexpr Color ButtonFace{0.95f, 0.65f, 0.15f, 1.0f};
constexpr Color Ink{1.0f, 1.0f, 1.0f, 1.0f};

GameObject& CreatePlaced(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.Rect().SetFixedSize(size);
    object.Rect().SetAnchoredPosition(position);
    return object;
}

} // namespace

GameObject& CreatePopupRoot(GameObject& parent, std::string name) {
    GameObject& root = parent.CreateChild(std::move(name));
    root.SetActive(false);
    root.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.Rect().SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<Platform::UI::Image>().SetColor(Backdrop);
    return root;
}

GameObject& CreatePanel(GameObject& root, Vec2 size) {
    GameObject& panel = CreatePlaced(root, "Panel", {0.0f, 0.0f}, size);
    panel.AddComponent<Platform::UI::Image>().SetColor(Card);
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
    text.SetText(Platform::Localization::LocalizationTable::Shared().Localize(key));
    return text;
}

LabelledButton CreateButton(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = CreatePlaced(parent, std::move(name), position, size);
    auto& image = object.AddComponent<Platform::UI::Image>();
    image.SetColor(ButtonFace);
    auto& button = object.AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&image);
    auto& label = CreateText(object, "Label", {0.0f, 0.0f}, size, 44.0f);
    label.SetBold(true);
    return {button, label};
}

} // namespace Assets::Scenes::Popups
