#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"

namespace Utils::MVVM {

// Checks, in a behaviour's constructor, that the parts its layout hands it are set, so that a
// layout which forgot one fails where it is built, with the class and the part named, and not at
// the part's first use:
//     const RequiredParts required("TopPanelSetup");
//     required(_settingsButton, "settingsButton");
class RequiredParts {
public:
    explicit RequiredParts(std::string_view owner) : _owner(owner) {}

    template <typename Part>
    const RequiredParts& operator()(const Part& part, std::string_view name) const {
        if (!IsSet(part)) {
            throw std::logic_error(std::string(_owner) + ": the part " + std::string(name) + " is not set");
        }
        return *this;
    }

private:
    template <typename T>
    static bool IsSet(const Platform::Engine::Ref<T>& part) {
        return static_cast<bool>(part);
    }
    template <typename T>
    static bool IsSet(const Platform::Engine::Template<T>& part) {
        return static_cast<bool>(part);
    }
    template <typename T>
    static bool IsSet(const std::shared_ptr<T>& part) {
        return part != nullptr;
    }
    // A list is set when none of its entries is missing.
    template <typename T>
    static bool IsSet(const std::vector<T>& parts) {
        for (const auto& part : parts) {
            if (!IsSet(part)) {
                return false;
            }
        }
        return true;
    }

    std::string_view _owner;
};

} // namespace Utils::MVVM
