#include "Tests/App/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>

using Tests::App::RunGame;

namespace {

// No backend answers here: runs that get past the start only play a few frames of the launch.
const std::string NoBackend = "http://127.0.0.1:1/";

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& stem)
        : _path(std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

std::string Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

bool OneLine(const std::string& output) { return !output.empty() && output.find('\n') == output.size() - 1; }

} // namespace

// "--help" used to start an invisible game, as did any mistyped flag.
TEST(CommandLineTest, HelpPrintsTheUsageAndAnUnknownArgumentPrintsItWithStatusTwoBeforeAnythingRuns) {
    const auto help = RunGame({"--headless", "--help", "--no-such-flag"});
    EXPECT_EQ(help.ExitStatus, 0) << help.Output;
    EXPECT_EQ(help.Output.rfind("Usage: orvel", 0), 0u) << help.Output;
    for (const char* flag : {"--headless", "--window WxH", "--input FILE", "--backend-ca FILE", "--help"}) {
        EXPECT_NE(help.Output.find(flag), std::string::npos) << flag;
    }

    struct Case {
        std::vector<std::string> arguments;
        const char* first;
    };
    const Case cases[] = {
        {{"--headles"}, "orvel: unknown flag --headles\n"},
        {{"--headless", "-h"}, "orvel: unknown flag -h\n"},
        {{"--headless", "--frames", "5", "stray"}, "orvel: unexpected argument 4\n"},
        // A value glued on may be a URL with credentials: only the flag's name is repeated.
        {{"--backend-url=https://player:hunter22@example.com/"}, "orvel: unknown flag --backend-url\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const auto run = RunGame(c.arguments, {}, std::chrono::seconds(10));
        EXPECT_EQ(run.ExitStatus, 2) << run.Output;
        EXPECT_EQ(run.Output, c.first + help.Output);
        EXPECT_EQ(run.Output.find("hunter22"), std::string::npos);
    }
}

// --frames took " 5" and "+5" (and 5 followed by anything std::stoi skips) while --random-input
// refused them: every number is now plain decimal digits within the flag's range.
TEST(CommandLineTest, EveryNumberFlagTakesPlainDigitsInItsRangeAndNothingElse) {
    struct Case {
        std::vector<std::string> arguments;
        const char* flag;
    };
    const Case refused[] = {
        {{"--frames", " 5"}, "--frames"},
        {{"--frames", "+5"}, "--frames"},
        {{"--frames", "5 "}, "--frames"},
        {{"--frames", "0x10"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "2147483648"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--report", "/tmp/unused.jsonl", "--report-every", "+2"}, "--report-every"},
        {{"--random-input", " 7"}, "--random-input"},
        {{"--random-input", "+7"}, "--random-input"},
        {{"--random-input", "4294967296"}, "--random-input"},
        {{"--window", "540x 960"}, "--window"},
        {{"--window", "+540x960"}, "--window"},
        {{"--window", "540X960"}, "--window"},
        {{"--window", "540x960x2"}, "--window"},
        {{"--window", "63x960"}, "--window"},
        {{"--window", "540x16385"}, "--window"},
        {{"--window", "540"}, "--window"},
    };
    for (const auto& c : refused) {
        std::vector<std::string> arguments{"--headless"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[0] + " \"" + c.arguments.back() + "\"" : c.arguments[0]);
        const auto run = RunGame(arguments, {}, std::chrono::seconds(10));
        EXPECT_EQ(run.ExitStatus, 1) << run.Output;
        EXPECT_EQ(run.Output.rfind(std::string("orvel: ") + c.flag, 0), 0u) << run.Output;
        EXPECT_TRUE(OneLine(run.Output)) << run.Output;
    }

    const auto accepted = RunGame({"--headless", "--unpaced", "--frames", "3", "--random-input", "4294967295",
                                   "--window", "64x16384", "--backend-url", NoBackend},
                                  {}, std::chrono::seconds(20));
    EXPECT_EQ(accepted.ExitStatus, 0) << accepted.Output;
}

// A screenshot into a missing folder, or a report on a full device, used to end with status 0.
TEST(CommandLineTest, AnOutputTheRunCannotWriteEndsItWithStatusOneNamingTheFile) {
    TempFolder folder("orvel-outputs");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string named;
    };
    const std::string missing = (folder / "no-such-folder" / "shot.png").string();
    const std::string aFolder = folder.Path().string();
    const Case cases[] = {
        // Found at the start, before any frame.
        {"a screenshot into a missing folder", {"--screenshot", missing}, "orvel: --screenshot " + missing},
        // Found when the file is written: the path is a folder.
        {"a screenshot onto a folder", {"--screenshot", aFolder}, "orvel: could not write the screenshot " + aFolder},
        {"a report on a full device", {"--report", "/dev/full"}, "orvel: could not write the report /dev/full"},
        {"a report written every frame on a full device",
         {"--report", "/dev/full", "--report-every", "1"},
         "orvel: could not write the report /dev/full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments{"--headless", "--unpaced", "--frames", "3", "--backend-url", NoBackend};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunGame(arguments, {}, std::chrono::seconds(30));
        EXPECT_EQ(run.ExitStatus, 1) << run.Output;
        EXPECT_NE(run.Output.find(c.named), std::string::npos) << run.Output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

// A certificate file the transport cannot use showed only at the first request, as "no
// connection".
TEST(CommandLineTest, ABackendCertificateFileThatCannotServeStopsTheGameAtTheStartWithOneLine) {
    TempFolder folder("orvel-ca");
    const std::string cert = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                             " -subj /CN=127.0.0.1 -keyout '" + key + "' -out '" + cert + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";

    struct Case {
        std::string file;
        bool fromEnvironment;
        const char* why;
    };
    const Case cases[] = {
        {(folder / "missing.pem").string(), false, "does not exist"},
        {folder.Path().string(), false, "is not a regular file"},
        {"/dev/zero", false, "is not a regular file"},
        {Write(folder / "notes.txt", "not a certificate\n"), false, "holds no PEM certificate"},
        {key, false, "holds no PEM certificate"},
        {Write(folder / "broken.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"), true,
         "holds no PEM certificate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> arguments{"--headless", "--frames", "3", "--verbose", "--backend-url", NoBackend};
        std::vector<std::pair<std::string, std::string>> environment;
        if (c.fromEnvironment) {
            environment.emplace_back("ORVEL_BACKEND_CA", c.file);
        } else {
            arguments.insert(arguments.end(), {"--backend-ca", c.file});
        }
        const auto run = RunGame(arguments, environment, std::chrono::seconds(10));
        EXPECT_EQ(run.ExitStatus, 1) << run.Output;
        const std::string setting = c.fromEnvironment ? "ORVEL_BACKEND_CA" : "--backend-ca";
        EXPECT_EQ(run.Output, "orvel: " + setting + " refused: " + c.file + " " + c.why + "\n");
    }

    const auto trusted = RunGame({"--headless", "--unpaced", "--frames", "3", "--backend-url", NoBackend,
                                  "--backend-ca", cert},
                                 {}, std::chrono::seconds(20));
    EXPECT_EQ(trusted.ExitStatus, 0) << trusted.Output;
}

// /dev/zero was read until memory ran out, and a folder read as an empty script.
TEST(CommandLineTest, AnInputScriptMustBeARegularFileOfAtMostOneMebibyte) {
    TempFolder folder("orvel-scripts");
    const std::string atCap = Write(folder / "at-cap.txt", "wait 1\n" + std::string(1024 * 1024 - 7, '#'));
    const std::string overCap = Write(folder / "over-cap.txt", "wait 1\n" + std::string(1024 * 1024 - 6, '#'));
    struct Case {
        std::string file;
        const char* why;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {folder.Path().string(), "not a regular file"},
        {(folder / "missing.txt").string(), "no such file"},
        {overCap, "over 1 MiB, too long for a pointer script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto run = RunGame({"--headless", "--frames", "3", "--input", c.file}, {}, std::chrono::seconds(10));
        EXPECT_EQ(run.ExitStatus, 1) << run.Output;
        EXPECT_EQ(run.Output, "orvel: --input " + c.file + ": " + c.why + "\n");
    }

    const auto run = RunGame({"--headless", "--unpaced", "--frames", "3", "--backend-url", NoBackend, "--input", atCap},
                             {}, std::chrono::seconds(20));
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
}

// A texture path leaving the assets folder threw inside the gameplay scene's load, and the game
// ran on with every tab stacked; a link inside the folder that points out of it was followed.
TEST(CommandLineTest, BrokenAssetsStopTheGameBeforeTheFirstSceneWithOneLineNamingTheFile) {
    TempFolder folder("orvel-assets");
    const auto assets = folder / "Assets";
    std::filesystem::copy(ORVEL_SOURCE_DIR "/Assets", assets, std::filesystem::copy_options::recursive);
    const auto setsFile = assets / "Data" / "AssetSets.json";
    nlohmann::json shipped;
    std::ifstream(setsFile) >> shipped;
    const std::string sprite = shipped["MiningDeviceDatas"][0]["Sprite"];
    const std::string texture = shipped["Sprites"][sprite]["Texture"];
    Write(folder / "outside.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
    std::filesystem::create_symlink(folder / "outside.svg", assets / "Art" / "link-out.svg");
    std::filesystem::create_symlink("Miners", assets / "Art" / "link-in");

    struct Case {
        const char* what;
        std::string texture;
        std::string why;
    };
    const Case cases[] = {
        {"a path leaving the folder", "../outside.svg", "texture path must be a shape or a relative path inside the assets"},
        {"a link inside pointing out", "Art/link-out.svg",
         "leads outside the assets, to " + std::filesystem::canonical(folder / "outside.svg").string()},
        {"a missing file", "Art/no-such-picture.svg", "No such file or directory"},
        {"a folder", "Art", "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json sets = shipped;
        sets["Sprites"][sprite]["Texture"] = c.texture;
        Write(setsFile, sets.dump());
        const auto run = RunGame({"--headless", "--frames", "3", "--verbose", "--backend-url", NoBackend, "--assets",
                                  assets.string()},
                                 {}, std::chrono::seconds(20));
        EXPECT_EQ(run.ExitStatus, 1) << run.Output;
        EXPECT_EQ(run.Output.rfind("orvel: " + setsFile.string() + ": sprite \"" + sprite + "\": ", 0), 0u)
            << run.Output;
        EXPECT_NE(run.Output.find(c.why), std::string::npos) << run.Output;
        EXPECT_TRUE(OneLine(run.Output)) << "nothing ran before: " << run.Output;
    }

    // A link that stays inside is followed.
    nlohmann::json sets = shipped;
    sets["Sprites"][sprite]["Texture"] = "Art/link-in/" + std::filesystem::path(texture).filename().string();
    Write(setsFile, sets.dump());
    const auto run = RunGame({"--headless", "--unpaced", "--frames", "3", "--backend-url", NoBackend, "--assets",
                              assets.string()},
                             {}, std::chrono::seconds(20));
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
}
