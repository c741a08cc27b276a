#pragma once

#include <string>

namespace GameplaySceneTests {

// The player's money as the backend on that loopback port holds it, asked by the test itself.
// Kept out of the scene headers: the HTTP library's TLS headers declare a global `UI`.
double BackendPlayerMoney(int port, const std::string& token);

} // namespace GameplaySceneTests
