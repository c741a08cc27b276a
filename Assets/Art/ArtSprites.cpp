/*
 * Makes the game's sprites from picture paths and keeps them in one table for the whole program.
 * The named functions fix each picture's path, size and border and pass them to ArtSprite, which
 * builds a sprite on the first request and returns the same one afterwards. The table has no lock,
 * so calls must not overlap between threads. StyleOverArt stands apart and only sets the look of a
 * text it is given.
 */
#include "Assets/Art/ArtSprites.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "Assets/Art/Palette.h"

namespace Assets::Art {
namespace {

Platform::UI::SpriteBorder AllSides(float border) { return {border, border, border, border}; }

} // namespace

Platform::UI::SpritePtr ArtSprite(std::string_view path, int width, int height, Platform::UI::SpriteBorder border) {
    // One sprite per picture, size and border: images compare sprites by identity.
    using Key = std::tuple<std::string, int, int, float, float, float, float>;
    // Filled on demand and never emptied: the table shares ownership of each sprite, so one stays
    // alive even when no image shows it.
    static std::map<Key, Platform::UI::SpritePtr> made;
    // Size and border count as well as the path: the trash icon at 128 x 128 and at 160 x 160 are
    // two different sprites, which an image can tell apart.
    Key key{std::string(path), width, height, border.left, border.bottom, border.right, border.top};
    auto found = made.find(key);
    if (found != made.end()) {
        return found->second;
    }
    // Each new key gets its own texture object, even when another size of the same picture already
    // has one.
    auto texture = std::make_shared<Platform::UI::Texture>(Platform::UI::Texture{std::string(path), width, height});
    auto sprite = std::make_shared<Platform::UI::Sprite>(
        Platform::UI::Sprite{std::string(path), std::move(texture), {}, border});
    // The lookup above missed, so this does insert. The key is moved only now, when nothing needs
    // it any more.
    return made.emplace(std::move(key), std::move(sprite)).first->second;
}

namespace Sprites {

Platform::UI::SpritePtr CellEmpty() { return ArtSprite("Art/Field/cell_empty.svg", 128, 128); }
Platform::UI::SpritePtr CellFilled() { return ArtSprite("Art/Field/cell_filled.svg", 128, 128); }
Platform::UI::SpritePtr CellPowered() { return ArtSprite("Art/Field/cell_powered.svg", 128, 128); }
Platform::UI::SpritePtr CellLocked() { return ArtSprite("Art/Field/cell_locked.svg", 128, 128); }
Platform::UI::SpritePtr CellHighlight() { return ArtSprite("Art/Field/cell_highlight.svg", 128, 128); }

Platform::UI::SpritePtr Coin() { return ArtSprite("Art/Icons/coin.svg", 128, 128); }
Platform::UI::SpritePtr Gem() { return ArtSprite("Art/Icons/gem.svg", 128, 128); }
Platform::UI::SpritePtr Ad() { return ArtSprite("Art/Icons/ad.svg", 128, 128); }
Platform::UI::SpritePtr Trash() { return ArtSprite("Art/Icons/trash.svg", 128, 128); }
Platform::UI::SpritePtr Lock() { return ArtSprite("Art/Icons/lock.svg", 128, 128); }
Platform::UI::SpritePtr Power() { return ArtSprite("Art/Icons/power.svg", 128, 128); }
Platform::UI::SpritePtr Clock() { return ArtSprite("Art/Icons/clock.svg", 128, 128); }

Platform::UI::SpritePtr Button(ButtonColour colour) {
    static constexpr std::pair<ButtonColour, const char*> files[] = {
        {ButtonColour::Green, "Art/UI/button_green.svg"}, {ButtonColour::Blue, "Art/UI/button_blue.svg"},
        {ButtonColour::Gold, "Art/UI/button_gold.svg"},   {ButtonColour::Grey, "Art/UI/button_grey.svg"},
        {ButtonColour::Red, "Art/UI/button_red.svg"},
    };
    // Green is the fallback for a value that is not in the table. A new colour needs an entry
    // there, or its buttons come out green.
    const char* file = files[0].second;
    for (const auto& [member, path] : files) {
        if (member == colour) {
            file = path;
        }
    }
    return ArtSprite(file, 96, 96, AllSides(SliceBorder::Button));
}

Platform::UI::SpritePtr Panel() {
    return ArtSprite("Art/UI/panel.svg", 128, 128, AllSides(SliceBorder::Panel));
}
Platform::UI::SpritePtr PopupFrame() {
    return ArtSprite("Art/UI/popup_frame.svg", 160, 160, AllSides(SliceBorder::Frame));
}
// Track and fill share one size and one border, so their ends keep the same shape when both are
// stretched.
Platform::UI::SpritePtr ProgressTrack() {
    return ArtSprite("Art/UI/progress_track.svg", 64, 32, AllSides(SliceBorder::Bar));
}
Platform::UI::SpritePtr ProgressFill() {
    return ArtSprite("Art/UI/progress_fill.svg", 64, 32, AllSides(SliceBorder::Bar));
}
Platform::UI::SpritePtr TitleEmblem() { return ArtSprite("Art/UI/title_emblem.svg", 600, 600); }

Platform::UI::SpritePtr Hand() { return ArtSprite("Art/UI/hand.svg", 128, 128); }

Platform::UI::SpritePtr WheelFace(int sectors) {
    // Clamped before the name is built, so the path stays within faces 1 to 12: 0 gives
    // wheel_face_1.svg and 15 gives wheel_face_12.svg.
    const int shown = std::clamp(sectors, 1, 12);
    return ArtSprite("Art/Wheel/wheel_face_" + std::to_string(shown) + ".svg", 512, 512);
}

Platform::UI::SpritePtr WheelPointer() { return ArtSprite("Art/Wheel/wheel_pointer.svg", 64, 96); }

} // namespace Sprites

// Reads the font size at the moment of the call, so set the size first; a later change leaves the
// outline and shadow as they were.
void StyleOverArt(Platform::UI::Text& text) {
    text.SetBold(true);
    text.SetColor(Palette::Text);
    // The floor of 2 keeps the outline visible on small text: size 20 would give 1.8 and gets 2,
    // while size 64 gets 5.76.
    const float outline = std::max(2.0f, text.FontSize() * 0.09f);
    text.SetOutline(Palette::Ink, outline);
    // Dropped by exactly the outline's width, so the shadow shows below the outline and grows
    // along with it.
    text.SetShadow(Palette::Ink.WithAlpha(0.45f), {0.0f, -outline});
}

} // namespace Assets::Art
