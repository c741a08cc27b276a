/*
 * Gives callers the stored token by reference and turns a missing one into an exception, before it
 * could be dereferenced.
 */
#include "Scripts/GameCore/Services/SessionToken.h"

#include <stdexcept>

namespace GameCore::Services {

const std::string& SessionToken(const Preloader::SessionData& sessionData) {
    const auto& token = sessionData.Token();
    if (!token) {
        throw std::logic_error("The session has no token");
    }
    return *token;
}

} // namespace GameCore::Services
