/*
 * Lets events raised in a row on one thread share one copy of the player id.
 */
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events::Base {

std::shared_ptr<const std::string> GameEvent::Share(const std::string& player) {
    // One per thread, so no lock is needed; older events keep their own text alive when this is
    // replaced.
    thread_local std::shared_ptr<const std::string> last;
    if (!last || *last != player) {
        last = std::make_shared<const std::string>(player);
    }
    return last;
}

} // namespace Orvel::Core::State::Events::Base
