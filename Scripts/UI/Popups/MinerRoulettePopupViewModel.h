#pragma once

#include <functional>
#include <utility>

#include "Scripts/UI/Popups/RouletteMinerInfo.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// The won miner and a supplier of decoys, asked once per decoy cell on every showing.
class MinerRoulettePopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    using Supplier = std::function<RouletteMinerInfo()>;

    MinerRoulettePopupViewModel(RouletteMinerInfo miner, Supplier random)
        : _miner(std::move(miner)), _random(std::move(random)) {}

    const RouletteMinerInfo& Miner() const { return _miner; }
    const Supplier& Random() const { return _random; }

private:
    RouletteMinerInfo _miner;
    Supplier _random;
};

} // namespace UI::Popups
