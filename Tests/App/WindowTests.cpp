#include "Tests/App/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using Tests::App::RunGame;

extern char** environ;

namespace {

// A virtual X server with one screen of the given size, on a display number it picks itself,
// stopped with the object. Display() is empty when it could not start (no Xvfb installed).
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<std::string> words{"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
                                       std::to_string(width) + "x" + std::to_string(height) + "x24"};
        std::vector<char*> argv;
        for (auto& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
        const bool spawned = posix_spawnp(&_pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (!spawned) {
            _pid = -1;
            close(ends[0]);
            return;
        }
        // The server writes its display number once it listens.
        std::string number;
        pollfd wanted{ends[0], POLLIN, 0};
        char buffer[16];
        while (number.find('\n') == std::string::npos && poll(&wanted, 1, 10000) > 0) {
            const ssize_t count = read(ends[0], buffer, sizeof buffer);
            if (count <= 0) {
                break;
            }
            number.append(buffer, static_cast<std::size_t>(count));
        }
        close(ends[0]);
        if (number.find('\n') != std::string::npos) {
            _display = ":" + number.substr(0, number.find('\n'));
        }
    }
    ~VirtualDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            int status = 0;
            waitpid(_pid, &status, 0);
        }
    }
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

struct Placement {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// From the debug line the window logs when it opens.
std::optional<Placement> PlacementIn(const std::string& output) {
    static const std::regex line(R"(The window is (\d+) x (\d+) at \((-?\d+), (-?\d+)\))");
    std::smatch found;
    if (!std::regex_search(output, found, line)) {
        return std::nullopt;
    }
    return Placement{std::stoi(found[1]), std::stoi(found[2]), std::stoi(found[3]), std::stoi(found[4])};
}

std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char head[24] = {};
    file.read(reinterpret_cast<char*>(head), sizeof head);
    auto big = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return {big(16), big(20)};
}

} // namespace

// The window was a fixed 540 x 960: on a 480 x 700 display it opened at (-30, -130), the
// counters off the top.
TEST(WindowTest, TheWindowFitsTheDisplayInThePhoneShapeUnlessASizeIsGiven) {
    VirtualDisplay display(480, 700);
    if (display.Display().empty()) {
        GTEST_SKIP() << "no virtual X server (Xvfb) to open a window on";
    }
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("orvel-window-" + std::to_string(getpid()) + ".png")).string();
    // Under the sanitizer build: the X11 and D-Bus libraries an X window loads keep allocations
    // to the process's end. The game's own leaks are looked for in every other run.
    const std::vector<std::pair<std::string, std::string>> environment{
        {"DISPLAY", display.Display()}, {"SDL_VIDEODRIVER", "x11"}, {"LSAN_OPTIONS", "detect_leaks=0"}};
    const std::vector<std::string> common{"--frames", "5", "--verbose", "--backend-url", "http://127.0.0.1:1/",
                                          "--screenshot", shot};

    const auto fitted = RunGame(common, environment);
    ASSERT_EQ(fitted.ExitStatus, 0) << fitted.Output;
    const auto placed = PlacementIn(fitted.Output);
    ASSERT_TRUE(placed) << fitted.Output;
    EXPECT_GE(placed->x, 0);
    EXPECT_GE(placed->y, 0);
    EXPECT_LE(placed->x + placed->width, 480);
    EXPECT_LE(placed->y + placed->height, 700);
    EXPECT_NEAR(static_cast<double>(placed->width) / placed->height, 540.0 / 960.0, 0.01);
    EXPECT_GE(placed->height, 600) << "as large as the display holds";
    EXPECT_EQ(PngSize(shot), std::make_pair(placed->width, placed->height));

    std::vector<std::string> sized = common;
    sized.insert(sized.end(), {"--window", "400x300"});
    const auto given = RunGame(sized, environment);
    ASSERT_EQ(given.ExitStatus, 0) << given.Output;
    const auto exact = PlacementIn(given.Output);
    ASSERT_TRUE(exact) << given.Output;
    EXPECT_EQ(exact->width, 400);
    EXPECT_EQ(exact->height, 300);
    EXPECT_EQ(PngSize(shot), std::make_pair(400, 300));
    std::remove(shot.c_str());
}

// Headless, the window's size is the screenshot's.
TEST(WindowTest, HeadlessTheWindowFlagSetsTheScreenshotSize) {
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("orvel-headless-" + std::to_string(getpid()) + ".png")).string();
    for (const auto& [flag, size] : {std::pair<std::string, std::pair<int, int>>{"", {540, 960}},
                                     {"720x1280", {720, 1280}}, {"960x540", {960, 540}}}) {
        SCOPED_TRACE(flag);
        std::vector<std::string> arguments{"--headless", "--unpaced", "--frames", "3", "--backend-url",
                                           "http://127.0.0.1:1/", "--screenshot", shot};
        if (!flag.empty()) {
            arguments.insert(arguments.end(), {"--window", flag});
        }
        const auto run = RunGame(arguments);
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        EXPECT_EQ(PngSize(shot), size);
    }
    std::remove(shot.c_str());
}
