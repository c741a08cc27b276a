#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace Assets::Scenes::Popups {

// The pieces every popup layout is made of, as the scene editor would place them. Positions are
// offsets of an object's centre from its parent's centre, in reference pixels.

// The popup's object: inactive, stretched over the screen, with a dimmed backdrop that catches
// the pointer so nothing behind the popup can be pressed.
Platform::Engine::GameObject& CreatePopupRoot(Platform::Engine::GameObject& parent, std::string name);

// The popup's card, centred in the root.
Platform::Engine::GameObject& CreatePanel(Platform::Engine::GameObject& root, Platform::Engine::Vec2 size);

Platform::UI::Text& CreateText(Platform::Engine::GameObject& parent, std::string name, Platform::Engine::Vec2 position,
                               Platform::Engine::Vec2 size, float fontSize);

// A static text whose content is the localized text of the key.
Platform::UI::Text& CreateLocalizedText(Platform::Engine::GameObject& parent, std::string name,
                                        Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, float fontSize,
                                        std::string_view key);

// A button with its image; its label is the child text named "Label".
struct LabelledButton {
    Platform::UI::Button& button;
    Platform::UI::Text& label;
};
LabelledButton CreateButton(Platform::Engine::GameObject& parent, std::string name, Platform::Engine::Vec2 position,
                            Platform::Engine::Vec2 size);

} // namespace Assets::Scenes::Popups
