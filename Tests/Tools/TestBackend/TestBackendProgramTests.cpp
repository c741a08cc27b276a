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
