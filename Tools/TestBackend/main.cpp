// The test backend as a program, for local play and manual tests:
//   orvel-test-backend [--port N] [--version TEXT] [--fault ENDPOINT=FAULT]... [--cert PEM --key PEM]
//                      [--config FILE] [--start FILE|fresh] [--answer ACTION=FILE]... [--db PATH|:memory:]
// It prints the base URL it listens on and serves until SIGINT or SIGTERM. Players are kept in
// the database at PATH, by default $XDG_DATA_HOME/orvel/backend.sqlite3 (~/.local/share when
// unset); ":memory:" keeps them for this run only. The game endpoints run the game's rules on
// the configuration and start state given (by default the fixture configuration and a new
// player's start: two miners to merge and a box about to open); "--start fresh" makes new players
// by the game's own set-up at the first location instead, and "--start
// Tests/Fixtures/GameState.json" starts them from the fixture's mid-game account. An --answer file
// replaces the rules' answer of that action.
#include "Tools/TestBackend/RulesGameEndpoints.h"
#include "Tools/TestBackend/TestBackend.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <malloc.h>
#include <pthread.h>

namespace {

using namespace Tools::TestBackend;

int Usage(const std::string& problem) {
    std::cerr << problem << "\nusage: orvel-test-backend [--port N] [--version TEXT] "
                 "[--fault ENDPOINT=FAULT]... [--cert PEM --key PEM]\n"
                 "       [--config FILE] [--start FILE|fresh] [--answer ACTION=FILE]... [--db PATH|:memory:]\n"
                 "faults: delay[:ms] status:CODE malformed null empty drop false version[:TEXT]\n";
    return 2;
}

// Gives nullopt when the file cannot be opened. An empty file still yields an empty string:
// inserting nothing sets failbit on the stream, but str() does not look at it.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    // The server answers on a pool of threads, and glibc gives each its own heap arena. The
    // requests' short-lived buffers and the database's pages, which live as long as the run,
    // then share every arena, and each arena keeps the most it ever held: the process grew by
    // more than a megabyte a minute of play around a live heap of under four. One arena reuses
    // what the requests free.
    mallopt(M_ARENA_MAX, 1);
    TestBackendOptions options;
    options.Log = [](const std::string& line) { std::cerr << line << '\n'; };
    std::vector<std::pair<std::string, Fault>> faults;
    auto canned = std::make_shared<CannedGameEndpoints>();
    bool anyCanned = false;
    std::string configFile = std::string(ORVEL_TEST_BACKEND_FIXTURES) + "/ConfigSummary.json";
    std::optional<std::string> startFile = std::string(ORVEL_TEST_BACKEND_FIXTURES) + "/NewPlayer.json";
    std::string databasePath = BackendStore::DefaultPath().string();
    // A long run would keep every request it served.
    options.RecordedRequestLimit = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return Usage("missing value after " + std::string(flag));
        }
        const std::string value = argv[++i];
        if (flag == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || port < 0 || port > 65535) {
                return Usage("not a port: " + value);
            }
            options.Port = static_cast<int>(port);
        } else if (flag == "--version") {
            options.Version = value;
        } else if (flag == "--cert") {
            options.CertFile = value;
        } else if (flag == "--key") {
            options.KeyFile = value;
        } else if (flag == "--fault") {
            const auto equals = value.find('=');
            const auto fault = equals == std::string::npos ? std::nullopt : ParseFault(value.substr(equals + 1));
            if (!fault) {
                return Usage("not a fault: " + value);
            }
            faults.emplace_back(value.substr(0, equals), *fault);
        } else if (flag == "--config") {
            configFile = value;
        } else if (flag == "--start") {
            startFile = value == "fresh" ? std::nullopt : std::optional<std::string>(value);
        } else if (flag == "--db") {
            databasePath = value;
        } else if (flag == "--answer") {
            const auto equals = value.find('=');
            const auto body = equals == std::string::npos ? std::nullopt : ReadFile(value.substr(equals + 1));
            if (!body) {
                return Usage("not ACTION=FILE with a readable file: " + value);
            }
            canned->Set(value.substr(0, equals), *body);
            anyCanned = true;
        } else {
            return Usage("unknown flag: " + std::string(flag));
        }
    }
    if (options.CertFile.has_value() != options.KeyFile.has_value()) {
        return Usage("--cert and --key go together");
    }
    RulesGameOptions rules;
    const auto config = ReadFile(configFile);
    if (!config) {
        return Usage("cannot read the configuration " + configFile);
    }
    rules.ConfigText = *config;
    if (startFile) {
        rules.StartStateText = ReadFile(*startFile);
        if (!rules.StartStateText) {
            return Usage("cannot read the start state " + *startFile);
        }
    }

    // The signals are taken by this thread alone; the server's threads inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (databasePath.empty()) {
        return Usage("no XDG_DATA_HOME or HOME for the database: name one with --db");
    }

    try {
        auto store = std::make_shared<BackendStore>(databasePath);
        options.Store = store;
        rules.Store = store;
        std::cerr << "players kept in " << databasePath << '\n';
        std::shared_ptr<IGameEndpoints> game = std::make_shared<RulesGameEndpoints>(std::move(rules));
        options.Game = anyCanned ? std::make_shared<OverriddenGameEndpoints>(canned, game) : game;
        TestBackend backend(std::move(options));
        for (auto& [endpoint, fault] : faults) {
            backend.Faults().Set(endpoint, fault);
        }
        backend.Start();
        std::cout << "listening on " << backend.BaseUrl() << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        std::cerr << "stopping on signal " << received << '\n';
        backend.Stop();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
