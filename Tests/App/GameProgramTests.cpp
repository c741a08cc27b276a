#include "Tests/App/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Tests/Support/Fixtures.h"
#include "Tests/Support/RulesBackend.h"
#include "Tools/TestBackend/RulesGameEndpoints.h"
#include "Tools/TestBackend/TestBackend.h"

using Tests::App::RunGame;

namespace {

// A file name of its own under the system's temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& stem)
        : _path(std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(getpid()) + ".txt")) {}
    ~TempFile() { std::filesystem::remove(_path); }
    std::string Path() const { return _path.string(); }
    std::string Text() const {
        std::ifstream file(_path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

std::string LastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text.substr(text.rfind('\n') + 1); // npos + 1 is the start
}

} // namespace

// A backend URL the transport would refuse used to start the launch without a client, which then
// crashed. It must stop the game before any scene, as the other refused flags do.
TEST(GameProgramTest, ARefusedBackendUrlStopsTheGameBeforeAnySceneWithOneLineNamingTheSetting) {
    const auto badFlag = RunGame({"--headless", "--frames", "none"});
    ASSERT_NE(badFlag.ExitStatus, 0) << badFlag.Output;

    struct Case {
        const char* url;
        bool fromEnvironment;
        const char* why;
    };
    const Case cases[] = {
        {"http://example.com/", false, "https"},
        {"http://127.0.0.1:8080", false, "end in \"/\""},
        {"https://player:hunter22@example.com/", false, "credentials"},
        {"https://example.com/?region=eu", false, "query"},
        {"https://example.com/#top", false, "fragment"},
        {"http://example.com/", true, "https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Verbose, so that a scene load would show in the output.
        std::vector<std::string> arguments{"--headless", "--frames", "5", "--verbose"};
        std::vector<std::pair<std::string, std::string>> environment;
        if (c.fromEnvironment) {
            environment.emplace_back("ORVEL_BACKEND_URL", c.url);
        } else {
            arguments.insert(arguments.end(), {"--backend-url", c.url});
        }
        const auto run = RunGame(arguments, environment);
        EXPECT_EQ(run.ExitStatus, badFlag.ExitStatus) << run.Output;
        const std::string setting = c.fromEnvironment ? "ORVEL_BACKEND_URL" : "--backend-url";
        EXPECT_EQ(run.Output.rfind("orvel: " + setting + " refused: ", 0), 0u) << run.Output;
        EXPECT_NE(run.Output.find(c.why), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find('\n'), run.Output.size() - 1) << "one line: " << run.Output;
        EXPECT_EQ(run.Output.find("hunter22"), std::string::npos) << run.Output;
    }
}

// The launch used to print the configuration's thousand lines. At the default level no answer
// body shows; verbose shows bodies but the configuration's, whose size stands for it.
TEST(GameProgramTest, TheLaunchLogShowsNoAnswerBodyByDefaultAndNeverTheConfiguration) {
    const auto backend = Tests::Support::StartRulesBackend();

    struct Case {
        bool verbose;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {false, {}},
        {true, {"getConfig answered", "getState answered", "ReferralCode"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verbose ? "ORVEL_VERBOSE=1" : "default level");
        TempFile report("orvel-launch-report");
        std::vector<std::pair<std::string, std::string>> environment;
        if (c.verbose) {
            environment.emplace_back("ORVEL_VERBOSE", "1");
        }
        const auto run = RunGame(
            {"--headless", "--frames", "240", "--backend-url", backend->BaseUrl(), "--report", report.Path()}, environment);
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const auto last = nlohmann::json::parse(LastLine(report.Text()));
        ASSERT_EQ(last["scene"], "Gameplay") << "the launch did not finish: " << run.Output;

        for (const char* fragment : c.shown) {
            EXPECT_NE(run.Output.find(fragment), std::string::npos) << fragment << "\n" << run.Output;
        }
        for (const char* body : {"FreeGemsCooldown", "\"Token\""}) {
            EXPECT_EQ(run.Output.find(body), std::string::npos) << body << "\n" << run.Output;
        }
        if (!c.verbose) {
            EXPECT_EQ(run.Output.find("ReferralCode"), std::string::npos) << run.Output;
            EXPECT_EQ(run.Output.find("[debug]"), std::string::npos) << run.Output;
        }
    }
}

// A path that names no active object fails the run, naming the script's line.
TEST(GameProgramTest, AnInputStepWhoseObjectIsMissingFailsTheRunNamingItsLine) {
    TempFile script("orvel-script");
    std::ofstream(script.Path()) << "wait 2\n\ntap Canvas/NoSuchButton\nwait 1000\n";
    const auto run = RunGame({"--headless", "--unpaced", "--frames", "600", "--backend-url", "http://127.0.0.1:1/",
                              "--input", script.Path()});
    EXPECT_EQ(run.ExitStatus, 1) << run.Output;
    EXPECT_NE(run.Output.find("line 3: tap Canvas/NoSuchButton"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("no active object has the path \"Canvas/NoSuchButton\""), std::string::npos)
        << run.Output;
}
