#include "Platform/Http/HttpClient.h"
#include "Tools/TestBackend/Sqlite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program started with its output on a pipe; killed at the end if a test left it running.
class BackendProcess {
public:
    // `environment` holds NAME=VALUE entries set for the program on top of this process's own.
    explicit BackendProcess(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            return;
        }
        // Everything the child needs is made before the fork: it only redirects and execs.
        std::string program = ORVEL_TEST_BACKEND_EXE;
        std::vector<char*> argv{program.data()};
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        for (char** entry = environ; *entry != nullptr; ++entry) {
            environment.emplace_back(*entry);
        }
        std::vector<char*> envp;
        for (auto& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        _pid = fork();
        if (_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            // The first entry of a name wins in getenv, so the test's own come first.
            execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        _output = fdopen(pipeEnds[0], "r");
    }
    ~BackendProcess() {
        if (_pid > 0 && !_reaped) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_output) {
            fclose(_output);
        }
    }

    // Blocks until a newline, the end of the output or 255 characters. The newline stays in the
    // result.
    std::string FirstLine() {
        char line[256] = {};
        if (!_output || !fgets(line, sizeof line, _output)) {
            return "";
        }
        return line;
    }

    // The exit status after the signal, or -1 when it did not end within the guard.
    int StopWith(int signal) {
        // Signal 0 delivers nothing, so StopWith(0) just waits for a program that ends by itself.
        kill(_pid, signal);
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < guard) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _reaped = true;
                // Death by a signal is told apart from a normal exit: SIGTERM, 15, would give 143
                // and not the 0 of a clean stop.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            // A child's end gives nothing to wait on with a time limit, so this polls for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t _pid = -1;
    FILE* _output = nullptr;
    bool _reaped = false;
};

} // namespace

TEST(TestBackendProgramTest, PrintsItsLoopbackUrlAndStopsCleanlyOnEitherSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        BackendProcess process({"--port", "0", "--fault", "status=drop", "--db", ":memory:"});
        const auto line = process.FirstLine();
        EXPECT_EQ(line.rfind("listening on http://127.0.0.1:", 0), 0u) << line;
        EXPECT_EQ(process.StopWith(signal), 0) << signal;
    }
}

TEST(TestBackendProgramTest, RefusesBadFlagsWithUsage) {
    for (const char* fault : {"status=nonsense", "no-equals-sign"}) {
        BackendProcess process({"--fault", fault});
        EXPECT_EQ(process.StopWith(0), 2) << fault;
    }
}

namespace {

// One GET to the running program, its body; empty when the exchange fails.
std::string Get(const std::string& url) {
    using namespace std::chrono_literals;
    Platform::Http::HttpClient client{Platform::Http::HttpClientSettings{2000ms, std::nullopt}};
    std::optional<Platform::Http::Completion> result;
    client.Send(Platform::Http::Request::Get(url), [&](const Platform::Http::Completion& done) { result = done; });
    const auto guard = std::chrono::steady_clock::now() + 10s;
    while (!result && std::chrono::steady_clock::now() < guard) {
        client.WaitAndPoll(20ms);
    }
    return result && result->Succeeded() ? result->Body : "";
}

} // namespace

TEST(TestBackendProgramTest, PlaysByTheRulesFromANewPlayersStartUnlessToldOtherwise) {
    struct Case {
        std::vector<std::string> arguments;
        const char* stateHolds;
    };
    const std::string fixtures = ORVEL_FIXTURES_DIR;
    const std::vector<Case> cases = {
        // A new player: the first location, two level-1 miners to merge and a box soon.
        {{}, "\"Miners\":{\"Miners\":{\"0\":1,\"1\":1,\"2\":0"},
        {{"--start", fixtures + "/GameState.json"}, "\"Slots\":{\"Level\":3}"},
        {{"--start", "fresh"}, "\"Miners\":{\"Miners\":{\"0\":0,\"1\":0"},
        {{"--answer", "getState=" + fixtures + "/ConfigSummary.json"}, "\"FreeGemsCooldown\""},
    };
    for (const auto& c : cases) {
        auto arguments = c.arguments;
        arguments.insert(arguments.begin(), {"--port", "0", "--db", ":memory:"});
        BackendProcess process(arguments);
        auto line = process.FirstLine();
        const auto start = line.find("http://");
        ASSERT_NE(start, std::string::npos) << line;
        const auto base = line.substr(start, line.find_last_not_of("\r\n") + 1 - start);
        const auto login = Get(base + "user/login?deviceId=program-test");
        const auto tokenStart = login.find("\"Token\":\"") + 9;
        const auto token = login.substr(tokenStart, login.find('"', tokenStart) - tokenStart);
        EXPECT_NE(Get(base + "game/" + token + "/getState").find(c.stateHolds), std::string::npos) << c.stateHolds;
        EXPECT_NE(Get(base + "game/" + token + "/getConfig").find("\"WheelGemsCost\""), std::string::npos);
        EXPECT_EQ(process.StopWith(SIGTERM), 0);
    }
}

namespace {

// The program's base URL from its first line; empty when it did not start.
std::string BaseUrl(BackendProcess& process) {
    const auto line = process.FirstLine();
    const auto start = line.find("http://");
    return start == std::string::npos ? "" : line.substr(start, line.find_last_not_of("\r\n") + 1 - start);
}

std::string TokenOf(const std::string& login) {
    const auto start = login.find("\"Token\":\"");
    return start == std::string::npos ? "" : login.substr(start + 9, login.find('"', start + 9) - start - 9);
}

// One form POST to the running program, its body; empty when the exchange fails.
std::string Post(const std::string& url, Platform::Http::Form form) {
    using namespace std::chrono_literals;
    Platform::Http::HttpClient client{Platform::Http::HttpClientSettings{2000ms, std::nullopt}};
    std::optional<Platform::Http::Completion> result;
    client.Send(Platform::Http::Request::Post(url, std::move(form)),
                [&](const Platform::Http::Completion& done) { result = done; });
    const auto guard = std::chrono::steady_clock::now() + 10s;
    while (!result && std::chrono::steady_clock::now() < guard) {
        client.WaitAndPoll(20ms);
    }
    return result && result->Succeeded() ? result->Body : "";
}

// The field and balances of a getState answer, without its moments (the clock runs on).
std::string FieldAndBalances(const std::string& state) {
    const auto miners = state.find("\"Miners\":");
    const auto box = state.find("\"Box\":");
    const auto gems = state.find("\"Gems\":");
    if (miners == std::string::npos || box == std::string::npos || gems == std::string::npos) {
        return "";
    }
    return state.substr(miners, box - miners) + state.substr(gems, state.find(',', gems) - gems);
}

} // namespace

TEST(TestBackendProgramTest, KeepsItsPlayersUnderXdgDataHomeAcrossAKillAndARestart) {
    char folder[] = "/tmp/orvel-backend-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string data = folder;
    const std::string database = data + "/orvel/backend.sqlite3";
    std::string token;
    std::string before;
    {
        BackendProcess process({"--port", "0"}, {"XDG_DATA_HOME=" + data});
        const auto base = BaseUrl(process);
        ASSERT_FALSE(base.empty());
        token = TokenOf(Get(base + "user/login?deviceId=kept-device"));
        ASSERT_FALSE(token.empty());
        Get(base + "game/" + token + "/getState");
        // The fixture's level 8 and level 7 change places.
        EXPECT_NE(Post(base + "game/" + token + "/swapMiners", {{"slot1", "7"}, {"slot2", "8"}}).find("\"Success\":true"),
                  std::string::npos);
        before = FieldAndBalances(Get(base + "game/" + token + "/getState"));
        ASSERT_FALSE(before.empty());
        // No shutdown of its own: whatever it answered is on disk already.
        EXPECT_EQ(process.StopWith(SIGKILL), 128 + SIGKILL);
    }
    EXPECT_TRUE(std::filesystem::exists(database));
    BackendProcess process({"--port", "0", "--db", database});
    const auto base = BaseUrl(process);
    ASSERT_FALSE(base.empty());
    // The running game's token still works without a login, and the device gets the same player.
    EXPECT_EQ(FieldAndBalances(Get(base + "game/" + token + "/getState")), before);
    EXPECT_EQ(TokenOf(Get(base + "user/login?deviceId=kept-device")), token);
    EXPECT_EQ(process.StopWith(SIGTERM), 0);
    std::filesystem::remove_all(data);
}

namespace {

// A whole-number member of a JSON answer, such as "Gems"; -1 when it is missing.
long long NumberOf(const std::string& body, const std::string& name) {
    const auto at = body.find("\"" + name + "\":");
    return at == std::string::npos ? -1 : std::atoll(body.c_str() + at + name.size() + 3);
}

} // namespace

TEST(TestBackendProgramTest, AKillInTheMiddleOfPurchasesLosesAtMostTheOneInFlightAndNeverHalfOfOne) {
    char folder[] = "/tmp/orvel-backend-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string database = std::string(folder) + "/backend.sqlite3";
    std::string token;
    long long startGems = 0;
    long long packGems = 0;
    int answered = 0;
    {
        BackendProcess process({"--port", "0", "--db", database});
        const auto base = BaseUrl(process);
        ASSERT_FALSE(base.empty());
        token = TokenOf(Get(base + "user/login?deviceId=buyer"));
        startGems = NumberOf(Get(base + "game/" + token + "/getState"), "Gems");
        std::thread killer([&] {
            // The kill falls at a moment of wall time amid the purchases, wherever one of them is.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            process.StopWith(SIGKILL);
        });
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < guard) {
            const auto body = Post(base + "purchase/" + token + "/purchase",
                                   {{"id", "gems_pack_small"}, {"purchaseToken", "receipt-" + std::to_string(answered)}});
            if (body.empty()) {
                break;
            }
            ASSERT_NE(body.find("\"Success\":true"), std::string::npos) << body;
            packGems = (NumberOf(body, "Gems") - startGems) / (answered + 1);
            ++answered;
        }
        killer.join();
    }
    ASSERT_GT(answered, 0);

    // Every credited receipt and its gems landed together, or neither did.
    BackendProcess process({"--port", "0", "--db", database});
    const auto base = BaseUrl(process);
    ASSERT_FALSE(base.empty());
    const auto gems = NumberOf(Get(base + "game/" + token + "/getState"), "Gems");
    Tools::TestBackend::SqliteDatabase kept(database);
    auto integrity = kept.Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(integrity.Step());
    EXPECT_EQ(integrity.Text(0), "ok");
    auto credited = kept.Prepare("SELECT COUNT(*) FROM credited_purchases");
    ASSERT_TRUE(credited.Step());
    const auto count = credited.Integer(0);
    EXPECT_TRUE(count == answered || count == answered + 1) << count << " credited, " << answered << " answered";
    EXPECT_EQ(gems, startGems + count * packGems);
    EXPECT_EQ(process.StopWith(SIGTERM), 0);
    std::filesystem::remove_all(folder);
}
