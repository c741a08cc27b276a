#pragma once

#include <string_view>

namespace Tests::Fuzz {

// The answer bodies of the backend, read as the REST client reads them into its result.
void ReadLoginData(std::string_view body);
void ReadGameState(std::string_view body);
void ReadGameCoreResponse(std::string_view body);
void ReadSpinResponse(std::string_view body);
// The "version" and "user/restoreByEmail" answers.
void ReadTextAnswer(std::string_view body);
// The "status" answer.
void ReadStatusAnswer(std::string_view body);
// The configuration answer, then the game's tables made from it as the launch makes them.
void ReadConfigAnswer(std::string_view body);

} // namespace Tests::Fuzz
