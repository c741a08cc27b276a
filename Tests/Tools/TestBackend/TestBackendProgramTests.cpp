#include "Platform/Http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program started with its output on a pipe; killed at the end if a test left it running.
class BackendProcess {
public:
    explicit BackendProcess(std::vector<std::string> arguments) {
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
        _pid = fork();
        if (_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            execv(program.c_str(), argv.data());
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

    std::string FirstLine() {
        char line[256] = {};
        if (!_output || !fgets(line, sizeof line, _output)) {
            return "";
        }
        return line;
    }

    // The exit status after the signal, or -1 when it did not end within the guard.
    int StopWith(int signal) {
        kill(_pid, signal);
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < guard) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _reaped = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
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

TEST(TestBackendProgramTests, PrintsItsLoopbackUrlAndStopsCleanlyOnEitherSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        BackendProcess process({"--port", "0", "--fault", "status=drop"});
        const auto line = process.FirstLine();
        EXPECT_EQ(line.rfind("listening on http://127.0.0.1:", 0), 0u) << line;
        EXPECT_EQ(process.StopWith(signal), 0) << signal;
    }
}

TEST(TestBackendProgramTests, RefusesBadFlagsWithUsage) {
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

TEST(TestBackendProgramTests, PlaysByTheRulesFromANewPlayersStartUnlessToldOtherwise) {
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
        arguments.insert(arguments.begin(), {"--port", "0"});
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
