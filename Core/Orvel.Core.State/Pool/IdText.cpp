/*
 * Makes random ids as text with libuuid.
 */
#include "Core/Orvel.Core.State/Pool/IdText.h"

#include <uuid/uuid.h>

namespace Orvel::Core::State::Pool {

std::string NewIdText() {
    uuid_t uuid;
    uuid_generate_random(uuid);
    // Room for 36 characters and the terminating zero, which the returned string leaves out.
    char text[37];
    uuid_unparse_lower(uuid, text);
    return std::string(text, 36);
}

} // namespace Orvel::Core::State::Pool
