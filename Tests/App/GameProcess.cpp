#include "Tests/App/GameProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Tests::App {

GameRun RunGame(const std::vector<std::string>& arguments,
                const std::vector<std::pair<std::string, std::string>>& environment, std::chrono::seconds limit) {
    GameRun run;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        run.Output = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    std::vector<std::string> words{ORVEL_GAME_EXE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables;
    // The first of two same-named variables is the one read: a given one replaces an inherited one.
    auto given = [&](const char* variable) {
        for (const auto& [name, value] : environment) {
            if (std::strncmp(variable, name.c_str(), name.size()) == 0 && variable[name.size()] == '=') {
                return true;
            }
        }
        return false;
    };
    for (char** at = environ; *at != nullptr; ++at) {
        if (std::strncmp(*at, "ORVEL_", 6) != 0 && !given(*at)) {
            variables.emplace_back(*at);
        }
    }
    for (const auto& [name, value] : environment) {
        variables.push_back(name + "=" + value);
    }
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        run.Output = std::string("posix_spawn: ") + std::strerror(spawned);
        return run;
    }

    // Read until the child closes its end; a child past the limit is killed.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool killed = false;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        pollfd wanted{pipeEnds[0], POLLIN, 0};
        if (poll(&wanted, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        run.Output.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!killed) {
        run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return run;
}

} // namespace Tests::App
