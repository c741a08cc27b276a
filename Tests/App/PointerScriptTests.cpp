#include "Tests/App/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "Tests/Support/RulesBackend.h"

using Tests::App::RunGame;

namespace {

// A file name of its own under the system's temporary folder, removed with the object.
class TempPath {
public:
    explicit TempPath(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)) {}
    ~TempPath() {
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
    std::string String() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

std::vector<nlohmann::json> ReadReport(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

bool Shows(const nlohmann::json& report, const std::string& path) {
    for (const auto& object : report["objects"]) {
        if (object["path"] == path) {
            return true;
        }
    }
    return false;
}

int CountEnding(const nlohmann::json& report, const std::string& suffix) {
    int count = 0;
    for (const auto& object : report["objects"]) {
        const std::string path = object["path"];
        count += path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    return count;
}

} // namespace

// Unpaced, the launch takes over a thousand frames, so a script of fixed waits missed it; the
// trash can shows only once a drag has begun, which failed a drag onto it at the first move; and
// a tap on a flying bonus looked the bonus up again for the release, after it was used.
TEST(PointerScriptTest, AScriptWaitsForTheLaunchDragsAMinerIntoTheTrashCanAndTapsAFlyingBonus) {
    const auto backend = Tests::Support::StartRulesBackend();
    TempPath script("orvel-play.txt");
    TempPath report("orvel-play.jsonl");
    const std::string skip = "Canvas/Popups/OfflineIncomePopup/Panel/SkipButton";
    const std::string bonus = "Canvas/Overlay/FlyingBonuses/Bonuses/FlyingBonus";
    std::ofstream(script.String()) << "waitfor " << skip << "\n"
                                   << "tap " << skip << "\n"
                                   << "wait 30\n"
                                   << "drag Canvas/Main/MergePanel/Grid/Cell[1]/Miner Canvas/BottomPanel/Area/TrashCan\n"
                                   << "wait 30\n"
                                   << "waitfor " << bonus << " 3000\n"
                                   << "wait 20\n"
                                   << "tap " << bonus << "\n"
                                   << "wait 60\n";
    const auto run = RunGame({"--headless", "--unpaced", "--frames", "6000", "--backend-url", backend->BaseUrl(),
                              "--input", script.String(), "--report", report.String(), "--report-every", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const auto lines = ReadReport(report.String());
    ASSERT_FALSE(lines.empty());
    std::size_t skipped = 0;
    while (skipped < lines.size() && lines[skipped]["popup"] != "OfflineIncomePopup") {
        ++skipped;
    }
    ASSERT_LT(skipped, lines.size()) << "the offline income popup never showed";
    while (skipped < lines.size() && lines[skipped]["popup"] == "OfflineIncomePopup") {
        ++skipped;
    }
    ASSERT_LT(skipped, lines.size());
    const int minersBefore = CountEnding(lines[skipped], "/Miner");
    bool trashShown = false;
    std::size_t bonusShown = 0;
    for (std::size_t i = skipped; i < lines.size(); ++i) {
        trashShown = trashShown || Shows(lines[i], "Canvas/BottomPanel/Area/TrashCan");
        if (bonusShown == 0 && Shows(lines[i], bonus)) {
            bonusShown = i;
        }
    }
    EXPECT_TRUE(trashShown);
    EXPECT_EQ(CountEnding(lines[bonusShown == 0 ? lines.size() - 1 : bonusShown], "/Miner"), minersBefore - 1)
        << "the miner did not go into the trash can";
    // Tapped 20 frames after it showed, the bonus is used: gone at once, its popup (if its kind
    // has one) on screen. A flight takes seconds.
    ASSERT_GT(bonusShown, 0u) << "no flying bonus showed";
    ASSERT_LT(bonusShown + 40, lines.size());
    for (std::size_t i = bonusShown + 25; i < bonusShown + 40; ++i) {
        EXPECT_FALSE(Shows(lines[i], bonus)) << "still flying at frame " << lines[i]["frame"];
        if (!lines[i]["popup"].is_null()) {
            EXPECT_EQ(lines[i]["popup"].get<std::string>().rfind("BonusPopup", 0), 0u) << lines[i]["popup"];
        }
    }
}

// The launch scene's popup layer had another name, so the report said null while the no-internet
// popup showed.
TEST(PointerScriptTest, TheReportNamesThePopupOfTheLaunchScene) {
    TempPath report("orvel-launch.jsonl");
    const auto run = RunGame({"--headless", "--unpaced", "--frames", "300", "--backend-url", "http://127.0.0.1:1/",
                              "--report", report.String()});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const auto lines = ReadReport(report.String());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["scene"], "Preloader");
    EXPECT_EQ(lines[0]["popup"], "NoInternetPopup");
    EXPECT_TRUE(Shows(lines[0], "Popups/NoInternetPopup"));
}
