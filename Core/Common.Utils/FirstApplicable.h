#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Common::Utils {

// The registries of the game's rules (executors, processors) run the first registered member that
// applies to the request by its type test. Throws std::logic_error naming the request's class when
// none does.
template <typename TMember, typename TRequest>
TMember& FirstApplicable(const std::vector<std::shared_ptr<TMember>>& members, const TRequest& request,
                         const char* registryName) {
    for (const auto& member : members) {
        if (member && member->AppliesTo(request)) {
            return *member;
        }
    }
    throw std::logic_error(std::string("No ") + registryName + " applies to " + typeid(request).name());
}

} // namespace Common::Utils
