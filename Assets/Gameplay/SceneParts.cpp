/*
 * Creates the basic interface pieces that the templates and screens are assembled from. The makers
 * build on one another: placing an object leads to a placed child, then to an image or a text on
 * it, then to buttons, labelled buttons, inputs and popups. Each one adds its object to the given
 * parent and returns a reference to what it made, so the caller can go on adjusting it. The object
 * tree holds the result, and the references are good only while those objects live.
 */
#include "Assets/Gameplay/SceneParts.h"

#include "Assets/Art/ArtGeometry.h"
#include "Assets/Art/ArtSprites.h"
#include "Assets/Art/Palette.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Localization/Localization.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Assets::Gameplay {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

namespace {

constexpr Color FieldFace{0.93f, 0.94f, 0.97f, 1.0f};
constexpr Color FieldInk{0.1f, 0.1f, 0.14f, 1.0f};
constexpr Vec2 InputSize{760.0f, 96.0f};

std::string Localized(std::string_view key) {
    return Platform::Localization::LocalizationTable::Shared().Localize(key);
}

} // namespace

// With both anchors on one point the size delta is the full size, so the object keeps its size
// when the parent is resized. The anchors come first because position and size are read relative
// to them.
void Place(GameObject& object, Vec2 position, Vec2 size) {
    object.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object.Rect().SetAnchoredPosition(position);
    object.Rect().SetSizeDelta(size);
}

GameObject& MakeChild(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& child = parent.CreateChild(name);
    Place(child, position, size);
    return child;
}

// With the anchors on the parent's opposite corners, the size delta is the difference from the
// parent's size. Zero therefore makes the child follow the parent's width and height.
GameObject& MakeStretched(GameObject& parent, const std::string& name) {
    GameObject& child = parent.CreateChild(name);
    child.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    child.Rect().SetSizeDelta({0.0f, 0.0f});
    return child;
}

// The anchors are fractions of the picture, so the text area scales with it, while the font size
// does not and is left to the caller. The area is one diameter high and two wide: with a diameter
// of 0.3, half is 0.15, and it reaches 0.3 to each side and 0.15 up and down.
Platform::UI::Text& MakeMinerBadgeLevel(GameObject& picture, float fontSize) {
    GameObject& levelObject = picture.CreateChild("Level");
    constexpr auto badge = Art::MinerBadge::centre;
    constexpr float half = Art::MinerBadge::diameter / 2.0f;
    // Wider than the badge so that "MAX" stays on one line.
    levelObject.Rect().SetAnchors({badge.x - 2.0f * half, badge.y - half}, {badge.x + 2.0f * half, badge.y + half});
    levelObject.Rect().SetSizeDelta({0.0f, 0.0f});
    auto& level = levelObject.AddComponent<Platform::UI::Text>();
    level.SetFontSize(fontSize);
    Art::StyleOverArt(level);
    return level;
}

// Looks at direct children only and returns the first match, so a second child of the same name is
// never reached. The exception names both the parent and the child that was sought.
GameObject& ChildNamed(GameObject& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) {
            return *child;
        }
    }
    throw std::logic_error("The layout has no " + parent.Name() + "/" + name);
}

Platform::UI::Image& MakeImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    return MakeChild(parent, name, position, size).AddComponent<Platform::UI::Image>();
}

// The fill starts at zero, so nothing of the image shows until the caller raises the amount.
Platform::UI::Image& MakeFill(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& image = MakeImage(parent, name, position, size);
    image.SetType(Platform::UI::ImageType::Filled);
    image.SetFillMethod(Platform::UI::FillMethod::Horizontal);
    image.SetFillAmount(0.0f);
    return image;
}

Platform::UI::Image& MakePicture(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& image = MakeImage(parent, name, position, size);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

void SetSliced(Platform::UI::Image& image, Platform::UI::SpritePtr sprite) {
    image.SetSprite(std::move(sprite));
    image.SetType(Platform::UI::ImageType::Sliced);
}

// Each call makes a new square texture and a sprite that shares ownership of it; nothing is
// cached, so a caller that needs one sprite in many places should keep the pointer.
Platform::UI::SpritePtr ShapeSprite(const std::string& shape, int side) {
    auto texture = std::make_shared<Platform::UI::Texture>(Platform::UI::Texture{"shape:" + shape, side, side});
    return std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{shape, std::move(texture), {}});
}

Platform::UI::Text& MakeText(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize) {
    auto& text = MakeChild(parent, name, position, size).AddComponent<Platform::UI::Text>();
    text.SetFontSize(fontSize);
    return text;
}

Platform::UI::Text& MakeInkText(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize) {
    auto& text = MakeText(parent, name, position, size, fontSize);
    text.SetColor(Art::Palette::Text);
    return text;
}

// The key is resolved here, once; the text object keeps the resulting string and not the key.
Platform::UI::Text& MakeLocalizedText(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                                      float fontSize, std::string_view key) {
    auto& text = MakeInkText(parent, name, position, size, fontSize);
    text.SetText(Localized(key));
    return text;
}

Platform::UI::Text& MakeLabel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize) {
    auto& text = MakeText(parent, name, position, size, fontSize);
    Art::StyleOverArt(text);
    return text;
}

// The image must exist before the button, which takes its address as the graphic to act on. Both
// sit on one object, and other makers rely on finding the image there.
Platform::UI::Button& MakeButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& image = MakeImage(parent, name, position, size);
    auto& button = image.GetGameObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

Platform::UI::Button& MakeArtButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                                    Art::ButtonColour colour) {
    auto& button = MakeButton(parent, name, position, size);
    SetSliced(*button.GetGameObject().GetComponent<Platform::UI::Image>(), Art::Sprites::Button(colour));
    return button;
}

// The label has the size of the whole button and is centred on it. The result holds two references
// and owns nothing.
LabelledButton MakeLabelledButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    auto& button = MakeArtButton(parent, name, position, size, Art::ButtonColour::Green);
    auto& label = MakeLabel(button.GetGameObject(), "Label", {0.0f, 0.0f}, size, 44.0f);
    return {button, label};
}

LabelledButton MakeLocalizedButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                                   std::string_view key) {
    const auto made = MakeLabelledButton(parent, name, position, size);
    made.label.SetText(Localized(key));
    return made;
}

Platform::UI::InputField& MakeInput(GameObject& parent, const std::string& name, Vec2 position,
                                    std::string_view captionKey, Platform::UI::ContentType type) {
    // The caption is a sibling of the field, not its child. The field is 96 high, so its top lies
    // 48 above its centre; a caption 56 high, centred at 78, begins at 50 and leaves a gap of 2.
    MakeLocalizedText(parent, name + "Caption", {position.x, position.y + 78.0f}, {InputSize.x, 56.0f}, 36.0f,
                      captionKey);
    GameObject& object = MakeChild(parent, name, position, InputSize);
    object.AddComponent<Platform::UI::Image>().SetColor(FieldFace);
    // The text is 40 narrower than the field and centred in it, which leaves a margin of 20 on
    // each side.
    auto& shown = MakeInkText(object, "Text", {0.0f, 0.0f}, {InputSize.x - 40.0f, InputSize.y}, 40.0f);
    // Replaces the ink colour that the text maker has just set.
    shown.SetColor(FieldInk);
    shown.SetAlignment(Platform::UI::TextAlignment::MiddleLeft);
    auto& input = object.AddComponent<Platform::UI::InputField>();
    input.SetContentType(type);
    input.SetTextComponent(&shown);
    return input;
}

// The root is switched off before anything is added, so a popup stays hidden while its content is
// built and until something activates it.
GameObject& MakePopupRoot(GameObject& parent, const std::string& name) {
    GameObject& root = MakeStretched(parent, name);
    root.SetActive(false);
    root.AddComponent<Platform::UI::Image>().SetColor(Art::Palette::Backdrop);
    return root;
}

GameObject& MakePopupPanel(GameObject& root, Vec2 size) {
    GameObject& panel = MakeChild(root, "Panel", {0.0f, 0.0f}, size);
    SetSliced(panel.AddComponent<Platform::UI::Image>(), Art::Sprites::PopupFrame());
    return panel;
}

} // namespace Assets::Gameplay
