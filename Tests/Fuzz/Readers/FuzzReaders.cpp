/*
 * Keeps the one table that ties each reader's name to its function, and serves it whole or by
 * exact name.
 */
#include "Tests/Fuzz/Readers/FuzzReaders.h"

#include "Tests/Fuzz/Readers/BackendAnswerReaders.h"
#include "Tests/Fuzz/Readers/FileReaders.h"
#include "Tests/Fuzz/Readers/StoreReceiptReader.h"

#include <array>

namespace Tests::Fuzz {

namespace {

// The size is written out: an entry too many does not compile, while one too few leaves an empty
// name with a null function.
constexpr std::array<FuzzReader, 10> Readers{{
    {"LoginData", ReadLoginData},
    {"GameState", ReadGameState},
    {"GameCoreResponse", ReadGameCoreResponse},
    {"SpinResponse", ReadSpinResponse},
    {"TextAnswer", ReadTextAnswer},
    {"StatusAnswer", ReadStatusAnswer},
    {"ConfigAnswer", ReadConfigAnswer},
    {"StoreReceipt", ReadStoreReceipt},
    {"InputScript", ReadInputScript},
    {"AssetSets", ReadAssetSets},
}};

} // namespace

std::span<const FuzzReader> FuzzReaders() { return Readers; }

// The pointer leads into the static table, so it stays valid for the whole run.
const FuzzReader* FindFuzzReader(std::string_view name) {
    for (const auto& reader : Readers) {
        if (reader.Name == name) {
            return &reader;
        }
    }
    return nullptr;
}

} // namespace Tests::Fuzz
