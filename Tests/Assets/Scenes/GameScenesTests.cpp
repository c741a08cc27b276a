#include "Assets/Scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <memory>

#include "Assets/Scenes/GameplayScene.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/RulesBackend.h"
#include "Tests/Support/Waits.h"
#include "Tools/TestBackend/RulesGameEndpoints.h"
#include "Tools/TestBackend/TestBackend.h"

namespace {

// The game brought up as the executable does, against the rules-based backend on loopback: the
// launch runs to the gameplay scene, whose merge field shows the fixture player's field.
TEST(GameScenesTest, TheLaunchReachesTheGameplaySceneAndTheFieldShowsTheLoadedMiners) {
    Platform::Log::SetConsoleEnabled(false);
    const auto backend = Tests::Support::StartRulesBackend();

    {
        Platform::Engine::Runtime runtime;
        GameCore::Preloader::BackendSettings settings;
        settings.BaseUrl = backend->BaseUrl();
        Assets::Scenes::InstallGame(runtime, settings, ORVEL_SOURCE_DIR "/Assets");

        Tests::Support::RunFramesUntil(
            runtime, [&runtime] { return runtime.ActiveScene().Name() == Assets::Scenes::GameplaySceneName; },
            "the launch to reach the gameplay scene", 1.0f / 60.0f);
        runtime.RunFrames(5, 1.0f / 60.0f);

        const auto& container = runtime.ActiveScene().GetContainer();
        const auto storage = container->Resolve<UI::Utils::GameplayViewStorage>();
        EXPECT_EQ(storage->Cells().Count(), 24u);  // the fixture player's location: 4 x 6
        EXPECT_GT(storage->Miners().Count(), 0u);
        EXPECT_EQ(runtime.ActiveScene().FindAll<UI::MergePanel::MergePanelSetup>().size(), 1u);
    }
    Platform::Tasks::MainThread::Instance().Reset();
    Platform::Log::SetConsoleEnabled(true);
}

} // namespace
