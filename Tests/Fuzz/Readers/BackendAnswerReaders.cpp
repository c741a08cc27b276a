#include "Tests/Fuzz/Readers/BackendAnswerReaders.h"

#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.Network/Data/GameCoreResponse.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Data/LoginData.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Tests/Fuzz/Readers/FuzzReaders.h"

#include <stdexcept>
#include <string>

namespace Tests::Fuzz {

namespace {

namespace Json = Orvel::Core::Network::Json;
namespace Data = Orvel::Core::Network::Data;
namespace Helpers = Orvel::Core::Network::Helpers;

// The REST client's own reading: a failed read becomes Disconnected, a successful one Success
// with the value, which may be absent only for a record or a text (an empty body, JSON null).
template <typename T, bool MayBeAbsent>
auto ReadAsClient(std::string_view body) {
    auto read = Json::Parse<T>(body);
    if (!read.Ok()) {
        if (read.Error().empty() || read.Value().has_value()) {
            throw BrokenPromise("a failed read must say why and hold no value");
        }
    } else if (!MayBeAbsent && !read.Value().has_value()) {
        throw BrokenPromise("a successful read of a truth value must hold one");
    }
    return read;
}

} // namespace

void ReadLoginData(std::string_view body) { ReadAsClient<Data::LoginData, true>(body); }
void ReadGameState(std::string_view body) { ReadAsClient<Data::GameState, true>(body); }
void ReadGameCoreResponse(std::string_view body) { ReadAsClient<Data::GameCoreResponse, true>(body); }
void ReadSpinResponse(std::string_view body) { ReadAsClient<Data::SpinResponse, true>(body); }
void ReadTextAnswer(std::string_view body) { ReadAsClient<std::string, true>(body); }
void ReadStatusAnswer(std::string_view body) { ReadAsClient<bool, false>(body); }

void ReadConfigAnswer(std::string_view body) {
    auto read = ReadAsClient<Helpers::ConfigSummary, true>(body);
    if (!read.Ok() || !read.Value()) {
        return;
    }
    // A section missing, an item without id or a repeated level is std::invalid_argument; a
    // repeated id is the repository's own error. Either stops the launch; nothing else may leave.
    try {
        if (Helpers::ConfigHelper::GetConfig(*read.Value()) == nullptr) {
            throw BrokenPromise("a configuration made must not be null");
        }
    } catch (const std::invalid_argument&) {
    } catch (const Common::Utils::GameException&) {
    }
}

} // namespace Tests::Fuzz
