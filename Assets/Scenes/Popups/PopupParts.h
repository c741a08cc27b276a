#pragma once

#include <string>
#include <string_view>

#include "Assets/Scenes/Popups/PopupWidgets.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Sprite.h"

namespace Assets::Scenes::Popups {

// Pieces of the play popups beyond the common widgets. Positions are offsets of an object's
// centre from its parent's centre, in reference pixels.

// An empty object that groups others (a view, a step, a strip).
Platform::Engine::GameObject& CreateGroup(Platform::Engine::GameObject& parent, std::string name,
                                          Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);

// An image that keeps its sprite's aspect and lets the pointer through.
Platform::UI::Image& CreatePicture(Platform::Engine::GameObject& parent, std::string name,
                                   Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);

// A button whose label is the localized text of the key.
LabelledButton CreateLocalizedButton(Platform::Engine::GameObject& parent, std::string name,
                                     Platform::Engine::Vec2 position, Platform::Engine::Vec2 size,
                                     std::string_view key);

// A one-line input on a light field with its localized caption above it; a password input shows
// its characters masked.
Platform::UI::InputField& CreateInput(Platform::Engine::GameObject& parent, std::string name,
                                      Platform::Engine::Vec2 position, std::string_view captionKey,
                                      Platform::UI::ContentType type);

// A sprite drawn from one of the renderer's shapes ("circle", "rect", ...).
Platform::UI::SpritePtr ShapeSprite(const std::string& shape, int side);

} // namespace Assets::Scenes::Popups
