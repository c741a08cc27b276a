#pragma once

#include "Assets/Art/ArtSprites.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Assets::Gameplay {

// The addresses of the game's two outside pages, which the settings panel and the social block
// link to.
struct SettingsLinks {
    std::string channel = "https://www.example.com/orvel/news";
    std::string community = "https://www.example.com/orvel/community";
};

// Small pieces the panels' builders put together, as the editor would: a placed child, an image,
// a text, a button on its own image.
Platform::Engine::GameObject& MakeChild(Platform::Engine::GameObject& parent, const std::string& name,
                                        Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
Platform::UI::Image& MakeImage(Platform::Engine::GameObject& parent, const std::string& name,
                               Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// A horizontally filled image.
Platform::UI::Image& MakeFill(Platform::Engine::GameObject& parent, const std::string& name,
                              Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
Platform::UI::Text& MakeText(Platform::Engine::GameObject& parent, const std::string& name,
                             Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, float fontSize = 32.0f);
Platform::UI::Button& MakeButton(Platform::Engine::GameObject& parent, const std::string& name,
                                 Platform::Engine::Vec2 position, Platform::Engine::Vec2 size);
// A button on the sliced art of that colour.
Platform::UI::Button& MakeArtButton(Platform::Engine::GameObject& parent, const std::string& name,
                                    Platform::Engine::Vec2 position, Platform::Engine::Vec2 size,
                                    Art::ButtonColour colour);
// Shows a sliced frame (a panel, a button) stretched over the image's rectangle.
void SetSliced(Platform::UI::Image& image, Platform::UI::SpritePtr sprite);
// A label over art: white, outlined, centred.
Platform::UI::Text& MakeLabel(Platform::Engine::GameObject& parent, const std::string& name,
                              Platform::Engine::Vec2 position, Platform::Engine::Vec2 size, float fontSize);

} // namespace Assets::Gameplay
