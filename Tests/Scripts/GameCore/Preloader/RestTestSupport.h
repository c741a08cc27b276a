#pragma once

#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Tests/Support/Waits.h"
#include "Tools/TestBackend/TestBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace RestTestSupport {

// Runs the main thread's continuations phase, as the frame loop would, until the task is done.
template <typename T>
void RunUntilDone(const Platform::Tasks::Task<T>& task) {
    Tests::Support::WaitFor([&task] { return task.IsCompleted(); }, "the task to finish");
}

template <typename T>
T Await(const Platform::Tasks::Task<T>& task) {
    RunUntilDone(task);
    return task.Result();
}

inline Tools::TestBackend::Fault FaultOf(const char* text) {
    auto fault = Tools::TestBackend::ParseFault(text);
    if (!fault) {
        throw std::invalid_argument(text);
    }
    return *fault;
}

// A test backend on a free loopback port with canned game answers, and a client of it whose
// time limit is short unless a test asks for the game's own.
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetConsoleEnabled(false);
        Tools::TestBackend::TestBackendOptions options;
        options.Game = game;
        backend = std::make_unique<Tools::TestBackend::TestBackend>(options);
        backend->Start();
        client = MakeClient(std::chrono::milliseconds(1500));
    }

    void TearDown() override {
        client.reset();
        Platform::Tasks::MainThread::Instance().Reset();
    }

    std::shared_ptr<GameCore::Preloader::RestClient> MakeClient(std::chrono::milliseconds timeout) const {
        GameCore::Preloader::RestClientSettings settings;
        settings.BaseUrl = backend->BaseUrl();
        settings.Http.Timeout = timeout;
        return std::make_shared<GameCore::Preloader::RestClient>(settings);
    }

    std::shared_ptr<Tools::TestBackend::CannedGameEndpoints> game =
        std::make_shared<Tools::TestBackend::CannedGameEndpoints>();
    std::unique_ptr<Tools::TestBackend::TestBackend> backend;
    std::shared_ptr<GameCore::Preloader::RestClient> client;
};

} // namespace RestTestSupport
