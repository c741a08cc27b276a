/*
 * Lays out the relocation popup: the location's picture and name, four rows of figures, and the
 * relocate and close buttons. CreateFigure makes one row and returns only its changeable half. The
 * popup component is added last and receives the widgets together with the two text colours for
 * the relocate button's open and closed states.
 */
#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "Assets/Gameplay/SceneParts.h"

#include "Assets/Art/ArtSprites.h"
#include "Platform/UI/Button.h"

namespace Assets::Scenes::Popups {

using namespace Assets::Gameplay;
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

constexpr Platform::Engine::Color ActiveInk{1.0f, 1.0f, 1.0f, 1.0f};
// Light on the grey face the button takes while the move is not open yet.
constexpr Platform::Engine::Color InactiveInk{0.84f, 0.86f, 0.93f, 1.0f};

// A localized caption on the left and its figure on the right.
Platform::UI::Text& CreateFigure(GameObject& panel, const std::string& name, float y, const char* captionKey) {
    auto& caption = MakeLocalizedText(panel, name + "Caption", {-170.0f, y}, {460.0f, 70.0f}, 40.0f, captionKey);
    caption.SetAlignment(Platform::UI::TextAlignment::MiddleLeft);
    auto& figure = MakeInkText(panel, name, {260.0f, y}, {240.0f, 70.0f}, 44.0f);
    figure.SetBold(true);
    figure.SetAlignment(Platform::UI::TextAlignment::MiddleRight);
    return figure;
}

} // namespace

UI::Popups::RelocationPopup& BuildRelocationPopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "RelocationPopup");
    auto& panel = MakePopupPanel(root, {940.0f, 1360.0f});
    MakeLocalizedText(panel, "Title", {0.0f, 590.0f}, {860.0f, 90.0f}, 52.0f, "text-relocation-title");
    UI::Popups::RelocationPopup::Parts parts;
    parts.image = &MakePicture(panel, "Image", {0.0f, 330.0f}, {520.0f, 400.0f});
    parts.name = &MakeInkText(panel, "Name", {0.0f, 80.0f}, {860.0f, 90.0f}, 56.0f);
    parts.name->SetBold(true);
    // Rows are 70 high and 80 apart, which leaves 10 units between them; a fifth row at -350 would
    // run into the relocate button, whose top is at -335.
    parts.level = &CreateFigure(panel, "Level", -30.0f, "text-location-level");
    parts.slots = &CreateFigure(panel, "Slots", -110.0f, "text-location-slots");
    parts.powered = &CreateFigure(panel, "Powered", -190.0f, "text-location-powered");
    parts.maxMinerLevel = &CreateFigure(panel, "MaxMinerLevel", -270.0f, "text-location-max-miner");
    // Its label gets no text here; the popup receives the label as buttonText.
    const auto relocate = MakeLabelledButton(panel, "RelocateButton", {0.0f, -420.0f}, {700.0f, 170.0f});
    relocate.label.SetFontSize(40.0f);
    // A move the player cannot make yet looks switched off, not like a green go.
    Platform::UI::SpriteState faces;
    faces.disabledSprite = Assets::Art::Sprites::Button(Assets::Art::ButtonColour::Grey);
    relocate.button.SetSpriteState(faces);
    // The grey face appears only with this transition, which makes the button change sprites by
    // state; setting the sprite state alone is not enough.
    relocate.button.SetTransition(Platform::UI::ButtonTransition::SpriteSwap);
    parts.relocateButton = &relocate.button;
    parts.buttonText = &relocate.label;
    parts.closeButton = &MakeLocalizedButton(panel, "CloseButton", {0.0f, -590.0f}, {380.0f, 110.0f}, "button-close").button;
    // The grey face does not recolour the label, so the popup gets both inks to match the text to
    // the button's state.
    parts.activeTextColor = ActiveInk;
    parts.inactiveTextColor = InactiveInk;
    return root.AddComponent<UI::Popups::RelocationPopup>(parts);
}

} // namespace Assets::Scenes::Popups
