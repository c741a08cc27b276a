#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "PopupTestScene.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace PopupTestSupport;
using namespace UI::Popups;
using Platform::Engine::GameObject;

namespace {

constexpr float Frame = 1.0f / 60.0f;

class MinerRoulettePopupTest : public PopupSceneFixture {
protected:
    MinerRoulettePopupTest() {
        Platform::Tween::TweenManager::Main().KillAll();
        ended = roulette.SpinEvent().Subscribe([this] { ++ends; });
    }
    ~MinerRoulettePopupTest() override { Platform::Tween::TweenManager::Main().KillAll(); }

    // Decoys count up from 100, so each showing draws new ones.
    std::shared_ptr<MinerRoulettePopupViewModel> Roll(std::int32_t won) {
        return std::make_shared<MinerRoulettePopupViewModel>(RouletteMinerInfo{won, icon}, [this] {
            return RouletteMinerInfo{100 + draws++, decoyIcon};
        });
    }
    std::vector<GameObject*> Cells() {
        std::vector<GameObject*> cells;
        for (const auto& child : ChildAt(roulette.GetGameObject(), "Panel/Window/Spinner").Children()) {
            cells.push_back(child.get());
        }
        return cells;
    }
    static std::string LevelOf(GameObject& cell) { return ChildAt(cell, "Level").GetComponent<Platform::UI::Text>()->GetText(); }
    Platform::Engine::Vec2 SpinnerAt() {
        const auto at = ChildAt(roulette.GetGameObject(), "Panel/Window/Spinner").Rect().AnchoredPosition();
        return {at.x, at.y};
    }
    // Adding a half rounds to the nearest frame: 0.5 s gives 30 frames, where plain truncation
    // could turn 29.99 into 29.
    void Seconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    GameObject& parent = runtime.ActiveScene().CreateRoot("Popups");
    MinerRoulettePopup& roulette = Assets::Scenes::Popups::BuildMinerRoulettePopup(parent);
    Platform::UI::SpritePtr icon = std::make_shared<Platform::UI::Sprite>();
    Platform::UI::SpritePtr decoyIcon = std::make_shared<Platform::UI::Sprite>();
    int draws = 0;
    int ends = 0;
    Common::Utils::DisposablePtr ended;
};

} // namespace

TEST_F(MinerRoulettePopupTest, TheWinningCellShowsTheWonMinerAndEveryShowingDrawsNewDecoys) {
    roulette.Show(Roll(7));
    GameObject& win = ChildAt(roulette.GetGameObject(), "Panel/Window/Spinner/WinCell");
    EXPECT_EQ(LevelOf(win), "7");
    EXPECT_EQ(ChildAt(win, "Icon").GetComponent<Platform::UI::Image>()->GetSprite(), icon);
    const int decoys = draws;
    EXPECT_EQ(static_cast<std::size_t>(decoys) + 1, Cells().size()) << "one draw per decoy cell";
    std::vector<std::string> first;
    for (GameObject* cell : Cells()) {
        if (cell != &win) {
            first.push_back(LevelOf(*cell));
            EXPECT_EQ(ChildAt(*cell, "Icon").GetComponent<Platform::UI::Image>()->GetSprite(), decoyIcon);
        }
    }

    roulette.HideForce();
    roulette.Show(Roll(9));
    EXPECT_EQ(LevelOf(win), "9");
    EXPECT_EQ(draws, 2 * decoys);
    for (GameObject* cell : Cells()) {
        if (cell != &win) {
            EXPECT_EQ(std::find(first.begin(), first.end(), LevelOf(*cell)), first.end());
        }
    }
}

TEST_F(MinerRoulettePopupTest, TheStripSlidesIntoPlaceInASecondAndTheEndComesASecondLater) {
    roulette.Show(Roll(3));
    const auto start = SpinnerAt();
    EXPECT_GT(start.x, 0.0f) << "the strip starts out of place, applied at once";
    Seconds(0.5f);
    EXPECT_LT(SpinnerAt().x, start.x);
    EXPECT_GT(SpinnerAt().x, 0.0f);
    Seconds(0.6f);
    EXPECT_EQ(SpinnerAt().x, 0.0f);
    EXPECT_EQ(SpinnerAt().y, 0.0f);
    EXPECT_EQ(ends, 0);
    Seconds(0.8f);
    EXPECT_EQ(ends, 0);
    Seconds(0.3f);
    EXPECT_EQ(ends, 1);
    Seconds(3.0f);
    EXPECT_EQ(ends, 1);
}
