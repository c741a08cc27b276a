/*
 * Guards a map of at most one fault per endpoint with a mutex held for each operation; setting a
 * fault again replaces the earlier one.
 */
#include "Tools/TestBackend/FaultTable.h"

namespace Tools::TestBackend {

void FaultTable::Set(const std::string& endpoint, Fault fault) {
    std::lock_guard lock(_mutex);
    _faults[endpoint] = std::move(fault);
}

void FaultTable::Clear(const std::string& endpoint) {
    std::lock_guard lock(_mutex);
    _faults.erase(endpoint);
}

void FaultTable::ClearAll() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

std::optional<Fault> FaultTable::Find(const std::string& endpoint) const {
    std::lock_guard lock(_mutex);
    const auto found = _faults.find(endpoint);
    if (found == _faults.end()) {
        return std::nullopt;
    }
    // Returned as a copy, so it stays valid when another thread clears the entry.
    return found->second;
}

} // namespace Tools::TestBackend
