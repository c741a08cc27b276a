/*
 * Carries eight numbers from whoever prepares the relocation popup to whoever shows it. They are
 * set together in the constructor and read through const accessors. Nothing is checked or derived
 * here, so whether the money covers the cost or the miner level suffices is left to the reader of
 * the data.
 */
#pragma once

#include <cstdint>

namespace GameCore::Data {

// The next location and what the player has towards moving there.
class RelocationPopupData final {
public:
    // Six neighbouring parameters share one integer type, so two swapped arguments still compile;
    // keep call sites in exactly this order.
    RelocationPopupData(std::int32_t level, std::int32_t slots, std::int32_t powered, std::int32_t maxMinerLevel,
                        std::int32_t minMinerLevelNeeded, std::int32_t currentMinerLevel, double currentMoney,
                        double relocateCost)
        : _level(level), _slots(slots), _powered(powered), _maxMinerLevel(maxMinerLevel),
          _minMinerLevelNeeded(minMinerLevelNeeded), _currentMinerLevel(currentMinerLevel),
          _currentMoney(currentMoney), _relocateCost(relocateCost) {}

    std::int32_t Level() const { return _level; }
    std::int32_t Slots() const { return _slots; }
    std::int32_t Powered() const { return _powered; }
    std::int32_t MaxMinerLevel() const { return _maxMinerLevel; }
    std::int32_t MinMinerLevelNeeded() const { return _minMinerLevelNeeded; }
    std::int32_t CurrentMinerLevel() const { return _currentMinerLevel; }
    double CurrentMoney() const { return _currentMoney; }
    double RelocateCost() const { return _relocateCost; }

    // Compares member by member, the doubles exactly: a cost of 0.1 + 0.2 differs from one of 0.3.
    bool operator==(const RelocationPopupData&) const = default;

private:
    std::int32_t _level;
    std::int32_t _slots;
    std::int32_t _powered;
    std::int32_t _maxMinerLevel;
    std::int32_t _minMinerLevelNeeded;
    std::int32_t _currentMinerLevel;
    double _currentMoney;
    double _relocateCost;
};

} // namespace GameCore::Data
