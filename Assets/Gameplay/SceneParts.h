#pragma once

#include "Assets/Art/ArtSprites.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"

#include <string>
#include <string_view>

namespace Assets::Gameplay {

// The addresses of the game's two outside pages, which the settings panel and the social block
// link to.
struct SettingsLinks {
    std::string channel = "https://www.example.com/orvel/news";
    std::string community = "https://www.example.com/orvel/community";
};

// The pieces every screen, panel, popup and item template is put together from, as the editor
// would place them. Positions are offsets of an object's centre from its parent's centre, in
// reference pixels.

// Anchors the object at its parent's centre, at that offset and size.
void Place(Platform::Engine::GameObject& object, Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// An empty placed child that groups others (a view, a step, a strip).
Platform::Engine::GameObject& MakeChild(Platform::Engine::GameObject& parent, const std::string& name,
                                        Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// A child stretched over the whole of its parent.
Platform::Engine::GameObject& MakeStretched(Platform::Engine::GameObject& parent, const std::string& name);
// The direct child of that name; a missing one is a fault of the layout, and throws.
Platform::Engine::GameObject& ChildNamed(Platform::Engine::GameObject& parent, const std::string& name);

Platform::UI::Image& MakeImage(Platform::Engine::GameObject& parent, const std::string& name,
                               Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// A horizontally filled image.
Platform::UI::Image& MakeFill(Platform::Engine::GameObject& parent, const std::string& name,
                              Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// An image that keeps its sprite's aspect and lets the pointer through.
Platform::UI::Image& MakePicture(Platform::Engine::GameObject& parent, const std::string& name,
                                 Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// Shows a sliced frame (a panel, a button) stretched over the image's rectangle.
void SetSliced(Platform::UI::Image& image, Platform::UI::SpritePtr sprite);
// A sprite drawn from one of the renderer's shapes ("circle", "rect", ...).
Platform::UI::SpritePtr ShapeSprite(const std::string& shape, int side);

Platform::UI::Text& MakeText(Platform::Engine::GameObject& parent, const std::string& name,
                             Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, float fontSize = 32.0f);
// A text in the ink of the popups' cards.
Platform::UI::Text& MakeInkText(Platform::Engine::GameObject& parent, const std::string& name,
                                Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, float fontSize);
// A static ink text whose content is the localized text of the key.
Platform::UI::Text& MakeLocalizedText(Platform::Engine::GameObject& parent, const std::string& name,
                                      Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, float fontSize,
                                      std::string_view key);
// The level number of a miner picture, in the badge that every miner picture leaves free for it: a
// child of the picture, so that it turns, shakes and scales with it.
Platform::UI::Text& MakeMinerBadgeLevel(Platform::Engine::GameObject& picture, float fontSize);
// A label over art: white, outlined, centred.
Platform::UI::Text& MakeLabel(Platform::Engine::GameObject& parent, const std::string& name,
                              Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, float fontSize);

// A button on its own image.
Platform::UI::Button& MakeButton(Platform::Engine::GameObject& parent, const std::string& name,
                                 Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// A button on the sliced art of that colour.
Platform::UI::Button& MakeArtButton(Platform::Engine::GameObject& parent, const std::string& name,
                                    Platform::Engine::Vec2 position, Platform::Engine::Vec2 size,
                                    Art::ButtonColour colour);
// A green art button with its label, the child text named "Label".
struct LabelledButton {
    Platform::UI::Button& button;
    Platform::UI::Text& label;
};
LabelledButton MakeLabelledButton(Platform::Engine::GameObject& parent, const std::string& name,
                                  Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// The same, labelled with the localized text of the key.
LabelledButton MakeLocalizedButton(Platform::Engine::GameObject& parent, const std::string& name,
                                   Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, std::string_view key);

// A one-line input on a light field with its localized caption above it; a password input shows
// its characters masked.
Platform::UI::InputField& MakeInput(Platform::Engine::GameObject& parent, const std::string& name,
                                    Platform::Engine::Vec2 position, std::string_view captionKey,
                                    Platform::UI::ContentType type);

// A popup's object: inactive, stretched over the screen, with a dimmed backdrop that catches the
// pointer so nothing behind the popup can be pressed.
Platform::Engine::GameObject& MakePopupRoot(Platform::Engine::GameObject& parent, const std::string& name);
// The popup's card, centred in the root.
Platform::Engine::GameObject& MakePopupPanel(Platform::Engine::GameObject& root, Platform::Engine::Vec2 size);

} // namespace Assets::Gameplay
