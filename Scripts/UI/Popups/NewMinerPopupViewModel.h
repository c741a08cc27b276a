#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// The miner level just reached and the one before it.
class NewMinerPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    // (name key, level, coins per second, normal icon of the level); the name key is the miner's
    // configuration id, which is also the localization key of its name.
    using Miner = std::tuple<std::string, std::int32_t, double, Platform::UI::SpritePtr>;

    NewMinerPopupViewModel(Miner previousMiner, Miner newMiner)
        : _previousMiner(std::move(previousMiner)), _newMiner(std::move(newMiner)) {}

    const Miner& PreviousMiner() const { return _previousMiner; }
    const Miner& NewMiner() const { return _newMiner; }

private:
    Miner _previousMiner;
    Miner _newMiner;
};

} // namespace UI::Popups
