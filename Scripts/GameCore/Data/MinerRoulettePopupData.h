#pragma once

#include "Scripts/GameCore/Data/MinerData.h"

#include <utility>
#include <vector>

namespace GameCore::Data {

// The roulette of a random box: the level won and the levels shown as alternatives.
class MinerRoulettePopupData final {
public:
    MinerRoulettePopupData(MinerData config, std::vector<MinerData> variants)
        : _config(config), _variants(std::move(variants)) {}

    const MinerData& Config() const { return _config; }
    const std::vector<MinerData>& Variants() const { return _variants; }

    bool operator==(const MinerRoulettePopupData&) const = default;

private:
    MinerData _config;
    std::vector<MinerData> _variants;
};

} // namespace GameCore::Data
