#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "Assets/Gameplay/SceneParts.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Assets/Art/ArtSprites.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/WheelSpinPrice.h"

namespace Assets::Scenes::Popups {

using namespace Assets::Gameplay;
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

constexpr float WheelSide = 840.0f;
constexpr float WheelY = 110.0f;
// From the wheel's centre: the middle of each prize's icon and of its label. The label takes the
// outer ring, where a sector is widest.
constexpr float IconRadius = 175.0f;
constexpr float LabelRadius = 300.0f;

} // namespace

UI::Popups::WheelPopup& BuildWheelPopup(GameObject& parent, const Configs::SetOfWheelRewards& prizes) {
    auto& root = MakePopupRoot(parent, "WheelPopup");
    auto& panel = MakePopupPanel(root, {1000.0f, 1500.0f});
    MakeLocalizedText(panel, "Title", {0.0f, 660.0f}, {900.0f, 90.0f}, 56.0f, "text-wheel");

    const auto sectors = static_cast<std::int32_t>(prizes.Rewards.empty() ? 1 : prizes.Rewards.size());
    GameObject& wheelObject = MakeChild(panel, "Wheel", {0.0f, WheelY}, {WheelSide, WheelSide});
    auto& face = wheelObject.AddComponent<Platform::UI::Image>();
    face.SetSprite(Assets::Art::Sprites::WheelFace(sectors));
    face.SetRaycastTarget(false);
    // The turn to position p ends at p sectors counterclockwise of a whole turn, so sector p sits
    // p sectors clockwise of the top, where the pointer is.
    std::vector<Platform::Engine::Ref<Platform::UI::Text>> labels;
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(prizes.Rewards.size()); ++p) {
        const float degrees = -360.0f * static_cast<float>(p) / static_cast<float>(sectors);
        GameObject& sector = MakeChild(wheelObject, "Sector-" + std::to_string(p), {0.0f, 0.0f}, {0.0f, 0.0f});
        sector.Rect().SetLocalRotation(degrees);
        MakePicture(sector, "Icon", {0.0f, IconRadius}, {96.0f, 96.0f}).SetSprite(prizes.Rewards[p].Sprite);
        auto& label = MakeInkText(sector, "Label", {0.0f, LabelRadius}, {210.0f, 116.0f}, 28.0f);
        Assets::Art::StyleOverArt(label);
        label.SetText(prizes.Rewards[p].Description);
        // A label in the lower half turns half round, so that it reads upright while the wheel rests.
        if (UI::Popups::WheelPopup::ReadsUpsideDown(degrees)) {
            label.Rect().SetLocalRotation(180.0f);
        }
        labels.emplace_back(label);
    }
    auto& pointer = MakePicture(panel, "Pointer", {0.0f, WheelY + WheelSide / 2.0f - 10.0f}, {64.0f, 96.0f});
    pointer.SetSprite(Assets::Art::Sprites::WheelPointer());

    UI::Popups::WheelPopup::Parts parts;
    parts.wheel = &wheelObject.Rect();
    parts.prizeLabels = std::move(labels);
    GameObject& buttons = MakeChild(panel, "ButtonsPanel", {0.0f, -420.0f}, {900.0f, 170.0f});
    parts.buttonsPanel = &buttons;
    // Each spin button says what the spin takes under its caption: a video, or the gem price.
    auto spinButton = [&buttons](const char* name, float x, std::string_view key, Platform::UI::SpritePtr mark,
                                 Vec2 markSize) {
        const auto made = MakeLocalizedButton(buttons, name, {x, 0.0f}, {420.0f, 150.0f}, key);
        made.label.GetGameObject().Rect().SetAnchoredPosition({0.0f, 32.0f});
        made.label.GetGameObject().Rect().SetSizeDelta({400.0f, 70.0f});
        made.label.SetFontSize(36.0f);
        MakePicture(made.button.GetGameObject(), "Mark", {-64.0f, -34.0f}, markSize).SetSprite(std::move(mark));
        auto& price = MakeInkText(made.button.GetGameObject(), "Price", {76.0f, -34.0f}, {180.0f, 64.0f}, 44.0f);
        Art::StyleOverArt(price);
        price.SetAlignment(Platform::UI::TextAlignment::MiddleLeft);
        return std::pair<Platform::UI::Button*, Platform::UI::Text*>{&made.button, &price};
    };
    const auto ads = spinButton("SpinForAdsButton", -220.0f, "button-spin-ads", Art::Sprites::Ad(), {64.0f, 56.0f});
    ads.second->SetText("Watch");
    ads.first->GetGameObject().GetComponent<Platform::UI::Image>()->SetSprite(Art::Sprites::Button(Art::ButtonColour::Blue));
    const auto gems = spinButton("SpinForGemsButton", 220.0f, "button-spin-gems", Art::Sprites::Gem(), {56.0f, 56.0f});
    gems.first->GetGameObject().AddComponent<UI::Popups::WheelSpinPrice>(
        UI::Popups::WheelSpinPrice::Parts{Platform::Engine::Ref(*gems.second)});
    parts.spinForAdsButton = ads.first;
    parts.spinForGemsButton = gems.first;
    parts.closeButton = &MakeLocalizedButton(panel, "CloseButton", {0.0f, -620.0f}, {380.0f, 110.0f}, "button-close").button;
    auto& wheel = root.AddComponent<UI::Popups::WheelPopup>(parts);
    wheel.SetRewards(sectors);
    return wheel;
}

} // namespace Assets::Scenes::Popups
