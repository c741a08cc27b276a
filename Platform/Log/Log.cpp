#include "Platform/Log/Log.h"

#include "Platform/Log/MaskingSink.h"

#include <cstdlib>
#include <memory>

#include <spdlog/spdlog.h>

namespace Platform::Log {
namespace {

constexpr std::size_t MinimumSecretLength = 4;

std::shared_ptr<spdlog::logger> MakeLogger() {
    // The sink is a process-wide singleton; the no-op deleter keeps spdlog from freeing it.
    std::shared_ptr<spdlog::sinks::sink> sink(&MaskingSink::Instance(), [](auto*) {});
    auto logger = std::make_shared<spdlog::logger>("orvel", sink);
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    const char* level = std::getenv("ORVEL_LOG_LEVEL");
    logger->set_level(level ? spdlog::level::from_str(level) : spdlog::level::debug);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    return logger;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = MakeLogger();
    return *logger;
}

} // namespace

void Debug(std::string_view text) { Logger().debug("{}", text); }
void Warning(std::string_view text) { Logger().warn("{}", text); }
void Error(std::string_view text) { Logger().error("{}", text); }

void RegisterSecret(std::string secret) {
    if (secret.size() >= MinimumSecretLength) {
        MaskingSink::Instance().AddSecret(std::move(secret));
    }
}

void UnregisterSecret(const std::string& secret) { MaskingSink::Instance().RemoveSecret(secret); }

std::string Mask(std::string_view text) { return MaskingSink::Instance().Mask(text); }

void SetConsoleEnabled(bool enabled) { MaskingSink::Instance().SetConsoleEnabled(enabled); }

} // namespace Platform::Log
