/*
 * Assembles the gameplay scene's popups in code and puts them under one presenter. A popup builder
 * here makes the root first, then the panel inside it, then the widgets inside the panel, and adds
 * the popup component to the root last, because that component is constructed from pointers to the
 * finished widgets. Fixed labels are localized on the spot and not handed over.
 * BuildGameplayPopupSystem runs these builders and those of the other layouts, and its order of
 * calls decides which popup is drawn over which.
 */
#include "Assets/Scenes/Popups/GameplayPopupsLayout.h"
#include "Assets/Scenes/Popups/PlayPopupsLayout.h"

#include <utility>

#include "Assets/Gameplay/SceneParts.h"
#include "Assets/Scenes/Popups/PreloaderPopupsLayout.h"
#include "Scripts/GameCore/Data/BonusNames.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Image.h"

namespace Assets::Scenes::Popups {

using namespace Assets::Gameplay;
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

constexpr Vec2 PanelSize{900.0f, 900.0f};
// At y -300 a button spans -375 to -225, which leaves 75 units to the lower edge of the 900-unit
// panel.
constexpr Vec2 WideButton{520.0f, 150.0f};
// Sized for two buttons side by side at x -210 and 210: they cover -400 to -20 and 20 to 400, so
// 40 units stay between them and 50 to each edge of the panel. A wider button needs new x offsets
// too.
constexpr Vec2 HalfButton{380.0f, 150.0f};

std::string Localized(const std::string& key) { return Platform::Localization::LocalizationTable::Shared().Localize(key); }

// No sprite is set here: both callers pass the image to their popup through its Parts. The aspect
// is kept so that a sprite that is not square fits the square box without being stretched.
Platform::UI::Image& CreateIcon(GameObject& parent, Vec2 position, Vec2 size) {
    GameObject& object = parent.CreateChild("Icon");
    object.Rect().SetFixedSize(size);
    object.Rect().SetAnchoredPosition(position);
    auto& image = object.AddComponent<Platform::UI::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// The key is looked up once, while the layout is built. The returned pair refers to the button and
// label in the scene, so their addresses stay good after the caller's local copy of the pair is
// gone.
LabelledButton CreateLabelledButton(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                                    const std::string& key) {
    const auto made = MakeLabelledButton(parent, std::move(name), position, size);
    made.label.SetText(Localized(key));
    return made;
}

} // namespace

UI::Popups::GiftPopup& BuildGiftPopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "GiftPopup");
    auto& panel = MakePopupPanel(root, PanelSize);
    MakeLocalizedText(panel, "Title", {0.0f, 300.0f}, {800.0f, 120.0f}, 56.0f, "text-gift");
    auto& gems = MakeInkText(panel, "Gems", {0.0f, 60.0f}, {800.0f, 200.0f}, 96.0f);
    const auto button = CreateLabelledButton(panel, "Button", {0.0f, -300.0f}, WideButton, "button-take");
    return root.AddComponent<UI::Popups::GiftPopup>(UI::Popups::GiftPopup::Parts{&gems, &button.button});
}

// The id serves twice, as the suffix of the object's name and of the text key: "abc" gives
// "BonusPopup-abc" and "text-bonus-abc". A new bonus therefore needs a localized text under the
// matching key.
UI::Popups::BonusPopup& BuildBonusPopup(GameObject& parent, const std::string& bonusId) {
    auto& root = MakePopupRoot(parent, "BonusPopup-" + bonusId);
    auto& panel = MakePopupPanel(root, PanelSize);
    MakeLocalizedText(panel, "Text", {0.0f, 120.0f}, {800.0f, 400.0f}, 48.0f, "text-bonus-" + bonusId);
    const auto accept = CreateLabelledButton(panel, "AcceptButton", {-210.0f, -300.0f}, HalfButton, "button-accept");
    const auto close = CreateLabelledButton(panel, "CloseButton", {210.0f, -300.0f}, HalfButton, "button-close");
    // Both pointers have the same type, so swapping them would still compile and exchange accept
    // with close; keep the order of the Parts fields.
    return root.AddComponent<UI::Popups::BonusPopup>(UI::Popups::BonusPopup::Parts{&accept.button, &close.button});
}

UI::Popups::BalancePopup& BuildBalancePopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "BalancePopup");
    auto& panel = MakePopupPanel(root, PanelSize);
    MakeLocalizedText(panel, "Title", {0.0f, 300.0f}, {800.0f, 120.0f}, 56.0f, "text-balance");
    auto& balance = MakeInkText(panel, "Balance", {0.0f, 60.0f}, {800.0f, 200.0f}, 96.0f);
    const auto navigate = CreateLabelledButton(panel, "NavigateButton", {-210.0f, -300.0f}, HalfButton, "button-withdraw");
    const auto close = CreateLabelledButton(panel, "CloseButton", {210.0f, -300.0f}, HalfButton, "button-close");
    return root.AddComponent<UI::Popups::BalancePopup>(
        UI::Popups::BalancePopup::Parts{&balance, &navigate.button, &close.button});
}

UI::Popups::OfflineIncomePopup& BuildOfflineIncomePopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "OfflineIncomePopup");
    auto& panel = MakePopupPanel(root, PanelSize);
    MakeLocalizedText(panel, "Title", {0.0f, 320.0f}, {800.0f, 120.0f}, 52.0f, "text-offline-income");
    auto& income = MakeInkText(panel, "Income", {0.0f, 150.0f}, {800.0f, 160.0f}, 96.0f);
    // Taller than the other buttons because it carries two lines, the caption and the multiplied
    // income.
    const auto multiply = CreateLabelledButton(panel, "MultiplyButton", {0.0f, -90.0f}, {700.0f, 170.0f},
                                               "button-multiply");
    // Lifts the caption above the button's centre to clear the second line, which spans -75 to -5
    // within the button's -85 to 85.
    multiply.label.GetGameObject().Rect().SetAnchoredPosition({0.0f, 35.0f});
    auto& multiplied = MakeInkText(multiply.button.GetGameObject(), "MultipliedIncome", {0.0f, -40.0f},
                                  {640.0f, 70.0f}, 52.0f);
    // Built without a localized text, unlike the other buttons here; its label goes to the popup
    // along with the button.
    const auto skip = MakeLabelledButton(panel, "SkipButton", {0.0f, -320.0f}, WideButton);
    // Three texts followed by two buttons: within each group only the order tells them apart, so
    // it must follow the fields of Parts.
    return root.AddComponent<UI::Popups::OfflineIncomePopup>(
        UI::Popups::OfflineIncomePopup::Parts{&income, &multiplied, &skip.label, &multiply.button, &skip.button});
}

UI::Popups::RouletteWinPopup& BuildRouletteWinPopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "RouletteWinPopup");
    auto& panel = MakePopupPanel(root, PanelSize);
    auto& icon = CreateIcon(panel, {0.0f, 140.0f}, {360.0f, 360.0f});
    auto& level = MakeInkText(panel, "Level", {0.0f, -120.0f}, {400.0f, 120.0f}, 72.0f);
    const auto button = CreateLabelledButton(panel, "Button", {0.0f, -300.0f}, WideButton, "button-close");
    return root.AddComponent<UI::Popups::RouletteWinPopup>(
        UI::Popups::RouletteWinPopup::Parts{&level, &icon, &button.button});
}

UI::Popups::WheelRewardPopup& BuildWheelRewardPopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "WheelRewardPopup");
    auto& panel = MakePopupPanel(root, PanelSize);
    auto& icon = CreateIcon(panel, {0.0f, 140.0f}, {360.0f, 360.0f});
    // The icon reaches down to 140 - 180 = -40, exactly where this taller text box begins (-120 +
    // 80); the box ends at -200, 25 above the button. Growing either one makes them overlap.
    auto& description = MakeInkText(panel, "Description", {0.0f, -120.0f}, {800.0f, 160.0f}, 48.0f);
    const auto button = CreateLabelledButton(panel, "Button", {0.0f, -300.0f}, WideButton, "button-close");
    return root.AddComponent<UI::Popups::WheelRewardPopup>(
        UI::Popups::WheelRewardPopup::Parts{&icon, &description, &button.button});
}

UI::Popups::PopupSystemSetup& BuildGameplayPopupSystem(GameObject& parent, const GameplayScreens& screens,
                                                       const Configs::SetOfWheelRewards& wheelPrizes) {
    using GameCore::Data::BonusNames;
    GameObject& system = parent.CreateChild("Popups");
    // Anchors at the parent's opposite corners with a zero size delta make the object as large as
    // its parent at any resolution; the popup roots are laid out inside it.
    system.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    system.Rect().SetSizeDelta({0.0f, 0.0f});

    // Collected in full before the presenter is added, since the presenter takes all its screens
    // and popups at construction.
    UI::Popups::PopupSystemSetup::Parts parts;
    parts.container = screens.container;
    parts.mainScreen = screens.main;
    parts.shopScreen = screens.shop;
    parts.upgradesScreen = screens.upgrades;
    parts.missionsScreen = screens.missions;
    parts.referralScreen = screens.referral;
    // Later children of the same parent are drawn over earlier ones, so moving a call in this list
    // also changes which popup covers which.
    parts.newMinerPopup = BuildNewMinerPopup(system);
    parts.minerRoulettePopup = BuildMinerRoulettePopup(system);
    parts.rouletteWinPopup = BuildRouletteWinPopup(system);
    parts.relocationPopup = BuildRelocationPopup(system);
    parts.giftPopup = BuildGiftPopup(system);
    parts.wheelPopup = BuildWheelPopup(system, wheelPrizes);
    parts.wheelRewardPopup = BuildWheelRewardPopup(system);
    parts.offlineIncomePopup = BuildOfflineIncomePopup(system);
    parts.emailPopup = BuildEmailPopup(system);
    parts.balancePopup = BuildBalancePopup(system);
    // The four offers share one layout and differ only in the id, which keeps their object names
    // distinct under the common parent.
    parts.chipBonusPopup = BuildBonusPopup(system, std::string(BonusNames::Chip));
    parts.flashBonusPopup = BuildBonusPopup(system, std::string(BonusNames::Flash));
    parts.powerBonusPopup = BuildBonusPopup(system, std::string(BonusNames::Power));
    parts.minersBonusPopup = BuildBonusPopup(system, std::string(BonusNames::Miners));
    // Last, so that a message about the connection shows above everything else.
    parts.alertPopup = BuildAlertPopup(system);
    // Built after the alert, so it covers the alert if both are on screen.
    parts.noInternetPopup = BuildNoInternetPopup(system);
    return system.AddComponent<UI::Popups::PopupSystemSetup>(std::move(parts));
}

} // namespace Assets::Scenes::Popups
