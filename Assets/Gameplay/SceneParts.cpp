/*
 * Creates the placed objects that the screen builders are made of, in layers: MakeChild makes and
 * places an object, MakeImage and MakeText add a component to it, and the fill, button and label
 * helpers start from those and set them up further. The references returned point into the
 * parent's tree, so callers don't delete them.
 */
#include "Assets/Gameplay/SceneParts.h"

#include "Platform/Engine/RectTransform.h"

#include <utility>

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

GameObject& MakeChild(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& child = parent.CreateChild(name);
    // Both anchors meet at the parent's centre, so the position is an offset from there and the
    // size delta is the full size: {0, 36} lies 36 above the middle, whatever the parent's size.
    child.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child.Rect().SetAnchoredPosition(position);
    child.Rect().SetSizeDelta(size);
    return child;
}

Platform::UI::Image& MakeImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    return MakeChild(parent, name, position, size).AddComponent<Platform::UI::Image>();
}

Platform::UI::Image& MakeFill(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& image = MakeImage(parent, name, position, size);
    image.SetType(Platform::UI::ImageType::Filled);
    image.SetFillMethod(Platform::UI::FillMethod::Horizontal);
    // Starts empty; nothing shows until the amount is raised above 0.
    image.SetFillAmount(0.0f);
    return image;
}

Platform::UI::Text& MakeText(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize) {
    auto& text = MakeChild(parent, name, position, size).AddComponent<Platform::UI::Text>();
    text.SetFontSize(fontSize);
    return text;
}

Platform::UI::Button& MakeButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& image = MakeImage(parent, name, position, size);
    auto& button = image.GetGameObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

Platform::UI::Button& MakeArtButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                                    Art::ButtonColour colour) {
    auto& button = MakeButton(parent, name, position, size);
    // MakeButton has just added this Image, hence no null check.
    SetSliced(*button.GetGameObject().GetComponent<Platform::UI::Image>(), Art::Sprites::Button(colour));
    return button;
}

void SetSliced(Platform::UI::Image& image, Platform::UI::SpritePtr sprite) {
    image.SetSprite(std::move(sprite));
    image.SetType(Platform::UI::ImageType::Sliced);
}

Platform::UI::Text& MakeLabel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize) {
    auto& text = MakeText(parent, name, position, size, fontSize);
    Art::StyleOverArt(text);
    return text;
}

} // namespace Assets::Gameplay
