#include "Scripts/GameCore/Services/SkippedParts.h"

#include "Platform/Log/Guarded.h"
#include "Platform/Log/Log.h"

#include <utility>

namespace GameCore::Services {

// A failed log line must not end the unwinding of a folding that failed.
SkippedParts::~SkippedParts() { Platform::Log::Guarded("the skipped parts' summary", [this] { Flush(); }); }

void SkippedParts::Flush() {
    const std::vector<Kind> kinds = std::exchange(_kinds, {});
    for (const auto& entry : kinds) {
        std::string line = entry.first + " and was skipped";
        if (entry.count > 1) {
            line += ", with " + std::to_string(entry.count - 1) + " more of its kind " + _where;
        }
        Platform::Log::Warning(line);
    }
}

} // namespace GameCore::Services
