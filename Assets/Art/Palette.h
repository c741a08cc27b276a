#pragma once

#include <cstdint>

#include "Platform/Engine/Color.h"

// The game's colours by role, the same as the SVG art uses (Assets/Art/make_art.py).
namespace Assets::Art::Palette {

using Platform::Engine::Color;

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Outlines of all art, outlines of numbers, badges.
inline constexpr Color Ink = Hex(0x141A3A);
// The darkest ground: behind the field, the letterbox, dimmed backdrops.
inline constexpr Color Night = Hex(0x0E1330);
inline constexpr Color Panel = Hex(0x222B57);
inline constexpr Color PanelLight = Hex(0x2E3A73);
inline constexpr Color PanelEdge = Hex(0x4A5AA8);
inline constexpr Color Cell = Hex(0x1A2147);
inline constexpr Color CellEdge = Hex(0x2C376E);
// Powered slots and everything about power.
inline constexpr Color Power = Hex(0x7DFF4F);
inline constexpr Color PowerDeep = Hex(0x2FBF3A);
// Money.
inline constexpr Color Gold = Hex(0xFFC93C);
inline constexpr Color GoldDeep = Hex(0xE0901B);
// Gems.
inline constexpr Color Gem = Hex(0x45D4FF);
inline constexpr Color GemDeep = Hex(0x2A6BFF);
// Advertisements, removal, warnings.
inline constexpr Color Danger = Hex(0xFF5468);
inline constexpr Color Locked = Hex(0x555B78);
inline constexpr Color Text = Hex(0xFFFFFF);
inline constexpr Color TextMuted = Hex(0xB9C3FF);
// A popup's backdrop over the game.
inline constexpr Color Backdrop = Hex(0x0E1330, 0.72f);

} // namespace Assets::Art::Palette
