/*
 * Wraps one spdlog logger whose only sink is the masking sink, so each line written here is masked
 * before it is output or captured. The logger is built on first use by whichever function needs
 * it, while the secret and console functions go straight to the sink and do not create it.
 */
#include "Platform/Log/Log.h"

#include "Platform/Log/MaskingSink.h"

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
    logger->set_level(spdlog::level::debug);
    // Warnings and errors are flushed at once; lower levels may stay buffered.
    logger->flush_on(spdlog::level::warn);
    // Code that calls spdlog's own global functions then goes through the masking sink too, once
    // this logger has been created.
    spdlog::set_default_logger(logger);
    return logger;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = MakeLogger();
    return *logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    }
    // Reached only by a value outside the enumeration, which is treated as Debug.
    return spdlog::level::debug;
}

} // namespace

// The text is passed as an argument and not as the format, so braces in it are printed literally.
void Debug(std::string_view text) { Logger().debug("{}", text); }
void Info(std::string_view text) { Logger().info("{}", text); }
void Warning(std::string_view text) { Logger().warn("{}", text); }
void Error(std::string_view text) { Logger().error("{}", text); }

void SetLevel(Level level) { Logger().set_level(ToSpdlog(level)); }

Level CurrentLevel() {
    switch (Logger().level()) {
    case spdlog::level::trace:
    case spdlog::level::debug: return Level::Debug;
    case spdlog::level::info: return Level::Info;
    case spdlog::level::warn: return Level::Warning;
    // Error, critical and off all read back as Error, just as trace reads back as Debug above.
    default: return Level::Error;
    }
}

void RegisterSecret(std::string secret) {
    if (secret.size() >= MinimumSecretLength) {
        MaskingSink::Instance().AddSecret(std::move(secret));
    }
}

// Needs no length check: a secret too short to be registered is simply not found.
void UnregisterSecret(const std::string& secret) { MaskingSink::Instance().RemoveSecret(secret); }

std::string Mask(std::string_view text) { return MaskingSink::Instance().Mask(text); }

void SetConsoleEnabled(bool enabled) { MaskingSink::Instance().SetConsoleEnabled(enabled); }

} // namespace Platform::Log
