/*
 * Runs the input script and asset set parsers on arbitrary text and checks how they refuse it. A
 * refusal with the expected exception type and message prefix counts as a kept promise, a wrong
 * prefix becomes BrokenPromise, and other exceptions pass through to the caller.
 */
#include "Tests/Fuzz/Readers/FileReaders.h"

#include "Platform/Input/InputScript.h"
#include "Scripts/Configs/AssetSetsLoader.h"
#include "Tests/Fuzz/Readers/FuzzReaders.h"

#include <stdexcept>
#include <string>

namespace Tests::Fuzz {

void ReadInputScript(std::string_view text) {
    try {
        Platform::Input::InputScript::Parse(text);
    } catch (const std::invalid_argument& refused) {
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        if (std::string_view(refused.what()).rfind("Input script line ", 0) != 0) {
            throw BrokenPromise(std::string("a refused script must name the line: ") + refused.what());
        }
    }
}

void ReadAssetSets(std::string_view text) {
    try {
        // The name given here must match the prefix checked below.
        const auto sets = Configs::ParseAssetSets(std::string(text), "fuzzed asset sets");
        if (!sets.MiningDeviceDatas || !sets.MiningDeviceBoxes || !sets.Locations || !sets.FlyingBonuses ||
            !sets.WheelRewards || !sets.Upgrades) {
            throw BrokenPromise("asset sets read must hold all six sets");
        }
    } catch (const std::runtime_error& refused) {
        if (std::string_view(refused.what()).rfind("fuzzed asset sets: ", 0) != 0) {
            throw BrokenPromise(std::string("a refused file must be named: ") + refused.what());
        }
    }
}

} // namespace Tests::Fuzz
