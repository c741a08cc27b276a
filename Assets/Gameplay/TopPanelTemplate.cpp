/*
 * Builds the gameplay scene's top panel in code and hands its live parts to the components that
 * run it. BuildTopPanel lays out the counters, the timed buttons and the settings button, then
 * passes Refs to them into ResourcesView and TopPanelSetup. The settings panel starts as a hidden
 * child; listeners attached here show and hide it through Refs, so it keeps working after a move
 * to another parent. Children are created from back to front, since later ones draw over earlier
 * ones.
 */
#include "Assets/Gameplay/TopPanelTemplate.h"

#include "Assets/Gameplay/SceneParts.h"

#include <string>
#include <utility>

#include "Assets/Art/Palette.h"
#include "Scripts/UI/Utils/SettingsButton.h"

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using Platform::Engine::Vec2;
using namespace UI::TopPanel;

namespace {

using Art::ButtonColour;

// A fill button: its icon on the left, its name beside it; the fill darkens it from the left while
// its timer runs, and the lit frame shows once the action is ready.
FilledButtonView& BuildFilledButton(GameObject& parent, const std::string& name, Vec2 position, ButtonColour colour,
                                    Platform::UI::SpritePtr icon, const std::string& label) {
    // The icon and label offsets are tuned to this width: the icon spans x from -100 to -40 and
    // the label, 148 wide around 34, from -40 to 108, so they meet without overlapping and stay
    // inside the half width of 110.
    constexpr Vec2 size{220, 84};
    auto& button = MakeArtButton(parent, name, position, size, colour);
    GameObject& object = button.GetGameObject();
    // 18 smaller than the button both ways, so a rim of 9 around the button's art is never
    // darkened.
    auto& fill = MakeFill(object, "Fill", {0, 0}, {size.x - 18, size.y - 18});
    fill.SetColor(Art::Palette::Ink.WithAlpha(0.55f));
    fill.SetRaycastTarget(false);
    // 16 larger than the button both ways, so the frame shows 8 beyond each edge.
    auto& highlight = MakeImage(object, "Highlight", {0, 0}, {size.x + 16, size.y + 16});
    SetSliced(highlight, Art::ArtSprite("Art/Field/cell_highlight.svg", 128, 128, {36, 36, 36, 36}));
    highlight.SetRaycastTarget(false);
    // Starts unlit; the view below receives it and decides when it shows.
    highlight.SetEnabled(false);
    auto& picture = MakeImage(object, "Icon", {-size.x / 2 + 40, 2}, {60, 60});
    picture.SetSprite(std::move(icon));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    MakeLabel(object, "Label", {34, 2}, {size.x - 72, 60}, 28).SetText(label);
    return object.AddComponent<FilledButtonView>(FilledButtonView::Parts{Ref(highlight), Ref(fill), Ref(button)});
}

// A counter: its icon on the left of a dark plate, the number beside it.
Platform::UI::Text& BuildCounter(GameObject& parent, const std::string& name, Vec2 position, float width,
                                 Platform::UI::SpritePtr icon) {
    // Plate, icon and number are siblings under the parent, so each one has to add the counter's
    // own position. For Money, at x -170 and 340 wide, the plate spans -340 to 0, the icon -340 to
    // -268 and the number -267 to -17.
    auto& plate = MakeImage(parent, name + "Plate", position, {width, 76});
    SetSliced(plate, Art::Sprites::Panel());
    plate.SetRaycastTarget(false);
    auto& picture = MakeImage(parent, name + "Icon", {position.x - width / 2 + 36, position.y}, {72, 72});
    picture.SetSprite(std::move(icon));
    picture.SetRaycastTarget(false);
    auto& number = MakeLabel(parent, name, {position.x + 28, position.y}, {width - 90, 70}, 44);
    return number;
}

// Hidden until the settings button opens it; a dim screen under it keeps taps off the game.
struct SettingsPanel {
    // Plain references, valid while the objects live; BuildTopPanel turns them into Refs for
    // anything that runs after the build.
    GameObject& root;
    // Handed out because TopPanelSetup binds it, while the other buttons are fully wired inside
    // BuildSettingsPanel.
    Platform::UI::Button& account;
};

// The root is stretched, so its dim area takes the size of whatever holds it: the top panel at
// first, then the whole overlay once the gameplay scene moves it there. That scene finds it by the
// name "SettingsPanel", so the two must agree.
SettingsPanel BuildSettingsPanel(GameObject& parent, const SettingsLinks& links) {
    GameObject& root = MakeStretched(parent, "SettingsPanel");
    root.AddComponent<Platform::UI::Image>().SetColor(Art::Palette::Ink.WithAlpha(0.7f));
    GameObject& panel = MakeChild(root, "Panel", {0, 60}, {760, 860});
    SetSliced(panel.AddComponent<Platform::UI::Image>(), Art::Sprites::PopupFrame());
    MakeLabel(panel, "Title", {0, 330}, {700, 100}, 56).SetText("Settings");
    // Rows are 120 tall and 150 apart, which leaves 30 between them; Close sits 180 below the row
    // above it, for a wider gap of 60.
    auto button = [&panel](const char* name, float y, ButtonColour colour, const char* label) -> Platform::UI::Button& {
        auto& made = MakeArtButton(panel, name, {0, y}, {560, 120}, colour);
        MakeLabel(made.GetGameObject(), "Label", {0, 0}, {520, 100}, 40).SetText(label);
        return made;
    };
    auto& account = button("Account", 170, ButtonColour::Green, "E-mail account");
    auto& channel = button("Channel", 20, ButtonColour::Blue, "News channel");
    auto& community = button("Community", -130, ButtonColour::Blue, "Player community");
    auto& close = button("Close", -310, ButtonColour::Grey, "Close");
    auto& settings = panel.AddComponent<UI::Utils::SettingsButton>();
    settings.TGlink = links.channel;
    settings.VossaLink = links.community;
    // The listeners run long after this function returns, so they hold a Ref and test it on each
    // click.
    const Ref<UI::Utils::SettingsButton> linksRef(settings);
    channel.AddListener([linksRef] { if (linksRef) linksRef->OpenTG(); });
    community.AddListener([linksRef] { if (linksRef) linksRef->OpenVossa(); });
    const Ref<GameObject> rootRef(root);
    auto hide = [rootRef] { if (rootRef) rootRef->SetActive(false); };
    close.AddListener(hide);
    // The account opens its own popup in place of the panel.
    account.AddListener(hide);
    root.SetActive(false);
    return {root, account};
}

} // namespace

// The position and size match GameplayLayout::TopPanel, which the gameplay scene applies again
// after this returns; a change made here alone would be overridden there.
TopPanelSetup& BuildTopPanel(GameObject& parent, const SettingsLinks& links) {
    GameObject& panel = MakeChild(parent, "TopPanel", {0, 860}, {1080, 200});
    GameObject& resources = MakeChild(panel, "Resources", {-150, 40}, {700, 80});
    auto& money = BuildCounter(resources, "Money", {-170, 0}, 340, Art::Sprites::Coin());
    auto& gems = BuildCounter(resources, "Gems", {110, 0}, 200, Art::Sprites::Gem());
    auto& shop = MakeArtButton(resources, "ShopButton", {260, 0}, {76, 76}, ButtonColour::Green);
    MakeLabel(shop.GetGameObject(), "Plus", {0, 2}, {70, 70}, 52).SetText("+");
    // Coordinates inside Resources are relative to its centre at x -150: the shop button at 260
    // lands at 110 in the panel.
    auto& resourcesView = resources.AddComponent<ResourcesView>(ResourcesView::Parts{Ref(money), Ref(gems), Ref(shop)});

    // A row below the counters, clear of their plates.
    auto& freeGem = BuildFilledButton(panel, "FreeGem", {-400, -50}, ButtonColour::Blue, Art::Sprites::Gem(), "Gift");
    auto& relocate = BuildFilledButton(panel, "Relocate", {-168, -50}, ButtonColour::Gold, Art::Sprites::Lock(), "Move");
    // Steps of 232 between buttons 220 wide leave gaps of 12. The row spans y from -92 to -8,
    // while the counter plates above start at 2.
    auto& balance = BuildFilledButton(panel, "Balance", {64, -50}, ButtonColour::Green, Art::Sprites::Coin(), "Balance");
    auto& settings = MakeArtButton(panel, "Settings", {460, 40}, {100, 100}, ButtonColour::Grey);
    MakeLabel(settings.GetGameObject(), "Label", {0, 0}, {90, 90}, 40).SetText("...");
    const SettingsPanel settingsPanel = BuildSettingsPanel(panel, links);
    // The Ref follows the object itself, not its place in the tree, so the button still opens the
    // panel after it has been moved.
    const Ref<GameObject> panelRef(settingsPanel.root);
    settings.AddListener([panelRef] { if (panelRef) panelRef->SetActive(true); });

    // The first part is the account button inside the settings panel, not the Settings button made
    // above, which has its own listener.
    auto& setup = panel.AddComponent<TopPanelSetup>(
        TopPanelSetup::Parts{Ref(settingsPanel.account), Ref(resourcesView), Ref(freeGem), Ref(relocate), Ref(balance)});
    auto& background = panel.AddComponent<Platform::UI::Image>();
    background.SetColor(Art::Palette::Panel);
    background.SetRaycastTarget(false);
    return setup;
}

} // namespace Assets::Gameplay
