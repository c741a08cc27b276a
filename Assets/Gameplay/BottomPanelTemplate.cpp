/*
 * Builds the bottom bar's object tree in code and returns the component that ties it together.
 * Children are made first, each view then gets references to the parts it drives, and
 * BottomPanelSetup comes last because it refers to all of them. Positions are relative to the
 * parent's middle, so moving the panel moves everything in it. The two page buttons are the only
 * ones given listeners here; the tabs, the box and the trash can are handed on through the setup.
 */
#include "Assets/Gameplay/BottomPanelTemplate.h"

#include "Assets/Gameplay/SceneParts.h"
#include "Scripts/UI/Utils/SettingsButton.h"

#include <string>
#include <utility>

#include "Assets/Art/Palette.h"

namespace Assets::Gameplay {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using namespace UI::BottomPanel;

namespace {

// The object's name and the visible label are separate: the tab named "Referral" reads "Friends".
Platform::UI::Button& BuildTab(GameObject& panel, const std::string& name, float x, const std::string& label,
                               Platform::UI::SpritePtr icon) {
    auto& button = MakeArtButton(panel, name, {x, 0}, {164, 168}, Art::ButtonColour::Blue);
    // Icon and label share the button's height without overlapping: the icon covers -23 to 67 and
    // the label -70 to -26.
    auto& picture = MakeImage(button.GetGameObject(), "Icon", {0, 22}, {90, 90});
    picture.SetSprite(std::move(icon));
    // The picture lies over the button, so it must not take the pointer in the button's place.
    picture.SetRaycastTarget(false);
    MakeLabel(button.GetGameObject(), "Label", {0, -48}, {164, 44}, 26).SetText(label);
    return button;
}

} // namespace

BottomPanelSetup& BuildBottomPanel(GameObject& parent, Platform::UI::SpritePtr trashNormal,
                                   Platform::UI::SpritePtr trashHighlighted, const SettingsLinks& links) {
    // With a height of 200 around -860 the bar covers -960 to -760, the foot of a screen 1920
    // high.
    GameObject& panel = MakeChild(parent, "BottomPanel", {0, -860}, {1080, 200});
    auto& background = panel.AddComponent<Platform::UI::Image>();
    background.SetColor(Art::Palette::Panel);
    background.SetRaycastTarget(false);
    // Tabs are 164 wide and 180 apart, which leaves 16 between neighbours. The inner pair ends at
    // 178 from the middle, clear of the box, which reaches 100.
    auto& shop = BuildTab(panel, "Shop", -440, "Shop", Art::Sprites::Gem());
    auto& upgrades = BuildTab(panel, "Upgrades", -260, "Upgrades", Art::Sprites::Power());
    auto& missions = BuildTab(panel, "Missions", 260, "Missions", Art::Sprites::Clock());
    auto& referral = BuildTab(panel, "Referral", 440, "Friends", Art::Sprites::Coin());

    // The box sits on the bar's middle, a little higher than the tabs; a bar across its foot
    // fills toward the next box, with the time left on it.
    auto& boxButton = MakeButton(panel, "BlueBox", {0, 10}, {200, 200});
    // Relies on MakeButton putting an Image on the button's own object; the pointer is used
    // without a check.
    auto& boxImage = *boxButton.GetGameObject().GetComponent<Platform::UI::Image>();
    boxImage.SetSprite(Art::ArtSprite("Art/Boxes/box_common.svg", 200, 200));
    boxImage.SetPreserveAspect(true);
    auto& track = MakeImage(boxButton.GetGameObject(), "Timer", {0, -74}, {176, 44});
    SetSliced(track, Art::Sprites::ProgressTrack());
    track.SetRaycastTarget(false);
    // Smaller than the track by 10 each way, so a rim of 5 shows around a full bar.
    auto& fill = MakeFill(track.GetGameObject(), "Fill", {0, 0}, {166, 34});
    fill.SetSprite(Art::Sprites::ProgressFill());
    fill.SetRaycastTarget(false);
    auto& timer = MakeLabel(track.GetGameObject(), "Time", {0, 0}, {176, 44}, 30);
    auto& box = boxButton.GetGameObject().AddComponent<BlueBoxView>(BlueBoxView::Parts{Ref(fill), Ref(boxButton), Ref(timer)});

    // Covers 100 to 200 above the bar's middle, so it stands directly on the bar's top edge. The
    // social block and the trash can are laid over each other in it.
    GameObject& area = MakeChild(panel, "Area", {0, 150}, {1080, 100});
    GameObject& social = MakeChild(area, "Social", {0, 0}, {1080, 100});
    MakeText(social, "Label", {0, 0}, {1000, 90});
    // The social block: the game's two pages, one tap away (shown with the main screen only).
    GameObject& linksRow = MakeChild(social, "Links", {0, 0}, {1080, 100});
    // The row runs from -490 to 490: the caption ends at -110, the first button covers -50 to 210
    // and the second 230 to 490.
    MakeLabel(linksRow, "Caption", {-300, 0}, {380, 80}, 32).SetText("Follow the mine");
    auto& channel = MakeArtButton(linksRow, "Channel", {80, 0}, {260, 80}, Art::ButtonColour::Blue);
    MakeLabel(channel.GetGameObject(), "Label", {0, 0}, {240, 70}, 30).SetText("News");
    auto& community = MakeArtButton(linksRow, "Community", {360, 0}, {260, 80}, Art::ButtonColour::Blue);
    MakeLabel(community.GetGameObject(), "Label", {0, 0}, {240, 70}, 30).SetText("Community");
    auto& pages = linksRow.AddComponent<UI::Utils::SettingsButton>();
    pages.TGlink = links.channel;
    pages.VossaLink = links.community;
    // The listeners hold a copy of this Ref and test it at each click, since a plain reference
    // could outlive the component.
    const Ref<UI::Utils::SettingsButton> pagesRef(pages);
    channel.AddListener([pagesRef] { if (pagesRef) pagesRef->OpenTG(); });
    community.AddListener([pagesRef] { if (pagesRef) pagesRef->OpenVossa(); });
    auto& socialView = social.AddComponent<SocialView>();
    auto& trashImage = MakeImage(area, "TrashCan", {0, 0}, {200, 100});
    // Each picture falls back on its own, so a caller may pass just one of the two.
    if (!trashNormal) {
        trashNormal = Art::Sprites::Trash();
    }
    if (!trashHighlighted) {
        // The same picture at another size, which ArtSprite keeps as a separate sprite, so the
        // highlighted state is still a change for the image.
        trashHighlighted = Art::ArtSprite("Art/Icons/trash.svg", 160, 160);
    }
    // Passed as a copy, because the view below still needs the sprite; the moves come after the
    // last use.
    trashImage.SetSprite(trashNormal);
    trashImage.SetPreserveAspect(true);
    auto& trash = trashImage.GetGameObject().AddComponent<TrashCanView>(
        TrashCanView::Parts{Ref(trashImage), std::move(trashNormal), std::move(trashHighlighted)});

    return panel.AddComponent<BottomPanelSetup>(BottomPanelSetup::Parts{Ref(shop), Ref(upgrades), Ref(missions), Ref(referral),
                                                                        Ref(box), Ref(socialView), Ref(trash)});
}

} // namespace Assets::Gameplay
