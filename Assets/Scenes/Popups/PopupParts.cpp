/*
 * Supplies the building blocks that the popup layouts share, each adding one finished piece under
 * a given parent. CreateGroup does the naming, sizing and placing, and the pictures and inputs are
 * built on top of it. The returned references point at components in the scene tree, so callers
 * may keep their addresses while those objects live.
 */
#include "Assets/Scenes/Popups/PopupParts.h"

#include <memory>
#include <utility>

#include "Platform/Engine/Color.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Text.h"

namespace Assets::Scenes::Popups {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

constexpr Color FieldFace{0.93f, 0.94f, 0.97f, 1.0f};
constexpr Color FieldInk{0.1f, 0.1f, 0.14f, 1.0f};
constexpr Vec2 InputSize{760.0f, 96.0f};

} // namespace

GameObject& CreateGroup(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.Rect().SetFixedSize(size);
    object.Rect().SetAnchoredPosition(position);
    return object;
}

// No sprite is set, so the caller or the popup behaviour must provide one.
Platform::UI::Image& CreatePicture(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    auto& image = CreateGroup(parent, std::move(name), position, size).AddComponent<Platform::UI::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

LabelledButton CreateLocalizedButton(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                                     std::string_view key) {
    const auto made = CreateButton(parent, std::move(name), position, size);
    made.label.SetText(Platform::Localization::LocalizationTable::Shared().Localize(key));
    return made;
}

Platform::UI::InputField& CreateInput(GameObject& parent, std::string name, Vec2 position, std::string_view captionKey,
                                      Platform::UI::ContentType type) {
    // The caption must come before the group, which moves `name` away. It is a sibling of the
    // field, so moving the field later leaves it behind. Its centre is 78 up: half the field (48)
    // plus half the caption (28) is 76, which leaves a gap of 2.
    CreateLocalizedText(parent, name + "Caption", {position.x, position.y + 78.0f}, {InputSize.x, 56.0f}, 36.0f,
                        captionKey);
    GameObject& object = CreateGroup(parent, std::move(name), position, InputSize);
    object.AddComponent<Platform::UI::Image>().SetColor(FieldFace);
    // Being 40 narrower than the field and centred, the text keeps a margin of 20 on each side.
    auto& shown = CreateText(object, "Text", {0.0f, 0.0f}, {InputSize.x - 40.0f, InputSize.y}, 40.0f);
    shown.SetColor(FieldInk);
    shown.SetAlignment(Platform::UI::TextAlignment::MiddleLeft);
    auto& input = object.AddComponent<Platform::UI::InputField>();
    input.SetContentType(type);
    input.SetTextComponent(&shown);
    return input;
}

// Each call makes a new square texture and sprite; the "shape:" prefix on the texture's name marks
// it as a drawn shape.
Platform::UI::SpritePtr ShapeSprite(const std::string& shape, int side) {
    auto texture = std::make_shared<Platform::UI::Texture>(Platform::UI::Texture{"shape:" + shape, side, side});
    return std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{shape, std::move(texture), {}});
}

} // namespace Assets::Scenes::Popups
