#pragma once

#include "Tools/TestBackend/Fault.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Tools::TestBackend {

// The faults in force, by endpoint name ("status", "version", "user/login", "user/delete",
// "game/getState", "purchase/purchase", ...: the relative path without the token and query).
// Shared between the server's threads and the test that sets them.
class FaultTable final {
public:
    void Set(const std::string& endpoint, Fault fault);
    void Clear(const std::string& endpoint);
    void ClearAll();
    std::optional<Fault> Find(const std::string& endpoint) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, Fault> _faults;
};

} // namespace Tools::TestBackend
