// The game may end at any frame: a player quits, or closes the window, in the middle of an
// animation. Ending the run tears down the scene with its tweens and awaiting routines half way;
// each case here ends the run at every frame of one animation, so that a sanitizer build reports
// any routine that touches what the teardown freed (a waiting-for-all once released its awaited
// tasks one reference too many in the build of one compiler).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Input/InputScript.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/Sdl/WindowHost.h"
#include "Platform/UI/Button.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Tests/Assets/Scenes/GameplayRun.h"

namespace {

using GameplaySceneTests::GameplayRun;

constexpr float Frame = 1.0f / 60.0f;
const std::string Popups = "Canvas/Popups/";

void Tap(GameplayRun& game, const std::string& path) {
    const auto at = game.At(path).Rect().Position();
    Platform::Input::InputScript().Press({at.x, at.y}).Release({at.x, at.y}).Attach(*game.runtime);
    game.Pump(2);
}

std::size_t MinersShown(GameplayRun& game) { return game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count(); }

// One animation: the start state it needs, how play reaches the frame where it begins, and how
// many frames it runs from there.
struct Animation {
    std::string name;
    std::function<void(nlohmann::ordered_json&)> adjust;
    std::function<void(GameplayRun&)> begin;
    int frames;
};

const std::vector<Animation>& Animations() {
    static const std::vector<Animation> animations{
        {"NewLevelMerge", [](nlohmann::ordered_json& state) { state["Miners"]["Miners"]["4"] = 13; },
         [](GameplayRun& game) {
             // A second miner of the highest level dropped on the first: the flip, then the
             // new-miner popup's reveal.
             auto storage = game.Resolve<UI::Utils::GameplayViewStorage>();
             const auto from = storage->GetCellView(4)->Rect().Position();
             const auto to = storage->GetCellView(0)->Rect().Position();
             Platform::Input::InputScript().Drag({from.x, from.y}, {to.x, to.y}, 10).Attach(*game.runtime);
         },
         160},
        {"BoxFlight", {},
         [](GameplayRun& game) {
             // The box opens a second after the player was made, on the backend's clock that
             // stands still until now; its miner flies in once answered.
             const std::size_t before = MinersShown(game);
             game.LetBackendClockRun();
             ASSERT_TRUE(game.PumpUntil([&] { return MinersShown(game) > before; }, 1500));
         },
         90},
        {"RouletteSpin", {},
         [](GameplayRun& game) { game.Resolve<GameCore::Connectors::PopupsConnector>()->RollRandom(4); }, 200},
        {"WheelSpin", {},
         [](GameplayRun& game) {
             game.Resolve<GameCore::Connectors::PopupsConnector>()->SpinWheel();
             Tap(game, Popups + "WheelPopup/Panel/ButtonsPanel/SpinForGemsButton");
             ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/spinWheel").size() == 1; }, 120));
             game.Pump(3);
         },
         420},
        {"FlyingBonus", {},
         [](GameplayRun& game) {
             // The first bonus takes off 20 seconds into play and crosses the screen three times.
             auto& layer = *game.At("Canvas/Overlay/FlyingBonuses").GetComponent<UI::FlyingBonuses::FlyingBonusesSetup>();
             ASSERT_TRUE(game.runtime->RunUntil([&] { return !layer.Bonuses().empty(); }, 1500, Frame));
         },
         820},
    };
    return animations;
}

// Frames of one animation, in slices small enough to run side by side.
struct Slice {
    std::size_t animation;
    int first;
    int last;
};

constexpr int SliceFrames = 20;

std::vector<Slice> Slices() {
    std::vector<Slice> slices;
    for (std::size_t a = 0; a < Animations().size(); ++a) {
        for (int first = 0; first <= Animations()[a].frames; first += SliceFrames) {
            slices.push_back({a, first, std::min(first + SliceFrames - 1, Animations()[a].frames)});
        }
    }
    return slices;
}

// Takes the offline income plain and starts the animation.
void Begin(GameplayRun& game, const Animation& animation) {
    Tap(game, Popups + "OfflineIncomePopup/Panel/SkipButton");
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/getOfflineIncome").size() == 1; }));
    animation.begin(game);
}

class EndingTheRunSceneTest : public ::testing::TestWithParam<Slice> {};

TEST_P(EndingTheRunSceneTest, TheRunEndsCleanlyAtEveryFrameOfTheAnimation) {
    const Slice slice = GetParam();
    const Animation& animation = Animations()[slice.animation];
    for (int frames = slice.first; frames <= slice.last; ++frames) {
        SCOPED_TRACE(animation.name + " ended " + std::to_string(frames) + " frames in");
        GameplayRun game(animation.adjust);
        Begin(game, animation);
        if (HasFatalFailure()) {
            return;
        }
        for (int i = 0; i < frames; ++i) {
            game.runtime->RunFrame(Frame);
        }
        // Leaving the scope ends the run as the executable does: the runtime goes last.
    }
}

TEST(EndingTheRunSceneTest, ClosingTheWindowDuringTheNewLevelAnimationEndsTheRunCleanly) {
    // The window's own way out: the close event ends the frame loop, the window goes, then the
    // runtime. Every fifth frame, as each of them draws the whole scene.
    Platform::Sdl::SdlLibrary::UseHeadlessVideo();
    const auto sdl = Platform::Sdl::SdlLibrary::Acquire();
    const Animation& merge = Animations().front();
    for (int frames = 0; frames <= merge.frames; frames += 5) {
        SCOPED_TRACE("closed " + std::to_string(frames) + " frames in");
        GameplayRun game(merge.adjust);
        Begin(game, merge);
        ASSERT_FALSE(HasFatalFailure());
        Platform::Sdl::WindowOptions options;
        options.accelerated = false;
        Platform::Sdl::WindowHost host(*game.runtime, options, ORVEL_SOURCE_DIR "/Assets");
        for (int i = 0; i < frames; ++i) {
            host.RunFrame(Frame);
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        host.Run();
        EXPECT_TRUE(game.runtime->QuitRequested());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, EndingTheRunSceneTest, ::testing::ValuesIn(Slices()),
                         [](const ::testing::TestParamInfo<Slice>& info) {
                             return Animations()[info.param.animation].name + "_" + std::to_string(info.param.first) +
                                    "_" + std::to_string(info.param.last);
                         });

} // namespace
