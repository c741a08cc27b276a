/*
 * Checks the JSON description of a running scene: an entry for each active object with its path,
 * screen rectangle and shown text, and the name of the open popup. The fixture builds a small
 * canvas with nested, hidden, turned and equally named boxes whose rectangles can be worked out by
 * hand. Further tests write the description to a file over several frames, one JSON line at a
 * time, and try a file that cannot be opened.
 */
#include "Platform/Headless/SceneReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Text.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Engine;
using Platform::Headless::DescribeScene;
using Platform::Headless::SceneReport;
using ::testing::ElementsAre;

namespace {

class SceneReportTest : public ::testing::Test {
protected:
    SceneReportTest() {
        runtime.SetScreenSize({1080.0f, 1920.0f});
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
        GameObject& top = Box(canvas, "TopPanel", 540.0f, 1820.0f, {1080.0f, 200.0f});
        Box(top, "Money", 200.0f, 1820.0f, {300.0f, 80.0f}).AddComponent<Platform::UI::Text>().SetText("1.2K");
        // Two siblings share this name, so their paths end in [0] and [1], while a name that
        // stands alone gets no index.
        Box(top, "Gems", 700.0f, 1820.0f, {200.0f, 80.0f}).AddComponent<Platform::UI::Text>().SetEnabled(false);
        Box(top, "Hidden", 900.0f, 1820.0f, {80.0f, 80.0f}).SetActive(false);
        Box(top, "Gems", 800.0f, 1820.0f, {80.0f, 80.0f});
        // Turned a quarter and doubled: a 200 x 120 box standing upright.
        GameObject& turned = Box(canvas, "Turned", 500.0f, 500.0f, {100.0f, 60.0f});
        turned.Rect().SetLocalRotation(90.0f);
        turned.Rect().SetLocalScale({2.0f, 2.0f, 1.0f});
        GameObject& popups = Box(canvas, "Popups", 540.0f, 960.0f, {1080.0f, 1920.0f});
        alert = &Box(popups, "AlertPopup", 540.0f, 960.0f, {800.0f, 500.0f});
        Box(popups, "BalancePopup", 540.0f, 960.0f, {800.0f, 500.0f}).SetActive(false);
    }

    // Takes x and y in world coordinates, so a nested box is given its place on the screen
    // whatever its parent's position.
    GameObject& Box(GameObject& parent, const std::string& name, float x, float y, Vec2 size) {
        GameObject& box = parent.CreateChild(name);
        box.Rect().SetSizeDelta(size);
        box.Rect().SetPosition({x, y, 0.0f});
        return box;
    }

    EngineTests::QuietLog quiet;
    Runtime runtime;
    GameObject& canvas = runtime.ActiveScene().CreateRoot("Canvas");
    // A pointer because the popup is made in the constructor body. The scene owns the object, and
    // the tests use this to close it.
    GameObject* alert = nullptr;
};

TEST_F(SceneReportTest, DescribesEveryActiveObjectWithItsScreenRectangleAndShownText) {
    const auto report = DescribeScene(runtime);
    EXPECT_EQ(report["scene"], "");
    EXPECT_EQ(report["popup"], "AlertPopup");
    std::vector<std::string> paths;
    for (const auto& object : report["objects"]) {
        paths.push_back(object["path"]);
    }
    // A parent comes before its children and siblings keep their order. The indices used below
    // rely on this list. Hidden and BalancePopup are inactive and so are missing.
    EXPECT_THAT(paths, ElementsAre("Canvas", "Canvas/TopPanel", "Canvas/TopPanel/Money", "Canvas/TopPanel/Gems[0]",
                                   "Canvas/TopPanel/Gems[1]", "Canvas/Turned", "Canvas/Popups", "Canvas/Popups/AlertPopup"));
    const auto& objects = report["objects"];
    EXPECT_EQ(objects[0]["rect"], nlohmann::ordered_json::parse("[0.0, 0.0, 1080.0, 1920.0]"));
    // A rectangle is left, bottom, width, height: the centre (200, 1820) less half of 300 x 80
    // gives (50, 1780).
    EXPECT_EQ(objects[2]["rect"], nlohmann::ordered_json::parse("[50.0, 1780.0, 300.0, 80.0]"));
    EXPECT_EQ(objects[2]["text"], "1.2K");
    EXPECT_FALSE(objects[3].contains("text")); // a disabled text shows nothing
    EXPECT_FALSE(objects[1].contains("text"));
    // Doubled to 200 x 120 and turned, the box is 120 wide and 200 high, so its corner is at 500 -
    // 60 and 500 - 100.
    EXPECT_EQ(objects[5]["rect"], nlohmann::ordered_json::parse("[440.0, 400.0, 120.0, 200.0]"));

    alert->SetActive(false);
    EXPECT_EQ(DescribeScene(runtime)["popup"], nullptr);
}

TEST_F(SceneReportTest, WritesOneJsonLineEveryNFramesAndAtTheEndWithoutRepeatingAFrame) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("orvel-report-" + std::to_string(getpid()) + ".jsonl");
    {
        // The inner scope destroys the report before the file is read, so its lines have been
        // written out by then.
        SceneReport report(path);
        report.WriteEvery(runtime, 3);
        runtime.RunFrames(6, 0.016f);
        report.Write(runtime);  // frame 6 is written already
        alert->SetActive(false);
        // Frame 7 is no multiple of 3, so the Write after it is what adds the last line.
        runtime.RunFrames(1, 0.016f);
        report.Write(runtime);
    }
    std::ifstream file(path);
    std::vector<std::string> summaries;
    for (std::string line; std::getline(file, line);) {
        const auto report = nlohmann::json::parse(line);
        // Dumping keeps the quotes around a name, so a popup called null could not pass for no
        // popup.
        summaries.push_back(std::to_string(report["frame"].get<int>()) + " " + report["popup"].dump());
    }
    std::filesystem::remove(path);
    EXPECT_THAT(summaries, ElementsAre("3 \"AlertPopup\"", "6 \"AlertPopup\"", "7 null"));
}

TEST(SceneReportFileTest, AFileThatCannotBeWrittenIsRefusedAtOnce) {
    EXPECT_THROW(SceneReport("/nonexistent-folder/report.jsonl"), std::runtime_error);
}

} // namespace
