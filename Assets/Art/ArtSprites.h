#pragma once

#include <string_view>

#include "Assets/Art/ArtGeometry.h" // The miner's level badge and the hand's tip, from the art's script.
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"

// The game's own art (SVG files below Assets/Art) as sprites for the templates. Each picture is one
// shared sprite; the sliced ones carry the border that keeps its size when they stretch (give
// their images ImageType::Sliced).
namespace Assets::Art {

// A sprite of a picture below Assets/ ("Art/Icons/coin.svg"), drawn size width x height.
Platform::UI::SpritePtr ArtSprite(std::string_view path, int width, int height,
                                  Platform::UI::SpriteBorder border = {});

enum class ButtonColour { Green, Blue, Gold, Grey, Red };

namespace Sprites {
// Field cells: a free slot, a slot holding a miner, a powered slot (a lit edge around a dark
// middle, so that numbers over it stay legible), a locked slot, the drop highlight.
Platform::UI::SpritePtr CellEmpty();
Platform::UI::SpritePtr CellFilled();
Platform::UI::SpritePtr CellPowered();
Platform::UI::SpritePtr CellLocked();
Platform::UI::SpritePtr CellHighlight();
// Icons.
Platform::UI::SpritePtr Coin();
Platform::UI::SpritePtr Gem();
Platform::UI::SpritePtr Ad();
Platform::UI::SpritePtr Trash();
Platform::UI::SpritePtr Lock();
Platform::UI::SpritePtr Power();
Platform::UI::SpritePtr Clock();
// Sliced frames.
Platform::UI::SpritePtr Button(ButtonColour colour);
Platform::UI::SpritePtr Panel();
Platform::UI::SpritePtr PopupFrame();
Platform::UI::SpritePtr ProgressTrack();
Platform::UI::SpritePtr ProgressFill();
// The launch screen's emblem.
Platform::UI::SpritePtr TitleEmblem();
// The idle hint's pointing hand; its fingertip is at HandTip.
Platform::UI::SpritePtr Hand();
// The wheel of fortune with this many sectors (1 to 12; more show 12), sector p centred p sectors
// clockwise of the top; and the pointer over its top.
Platform::UI::SpritePtr WheelFace(int sectors);
Platform::UI::SpritePtr WheelPointer();
} // namespace Sprites

// Numbers and labels over art: white bold text with an ink outline and a soft shadow below, so
// that they read on any picture. The outline grows with the font.
void StyleOverArt(Platform::UI::Text& text);

} // namespace Assets::Art
