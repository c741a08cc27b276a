#include "Tests/EndToEnd/PlayHarness.h"

#include <cmath>
#include <sstream>

namespace EndToEnd {

::testing::AssertionResult Agree(const Device& device) {
    const PlayerView client = device.Client();
    const PlayerView backend = device.Backend();
    // The field of this start earns a few coins a second; both sides credit it on their own clocks.
    const double slack = 200.0;
    if (client.Gems == backend.Gems && client.Location == backend.Location && client.Field == backend.Field &&
        client.MaxLevel == backend.MaxLevel && std::abs(client.Money - backend.Money) <= slack) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream out;
    out << "the client holds " << client << "\nthe backend holds " << backend;
    return ::testing::AssertionFailure() << out.str();
}

} // namespace EndToEnd
