/*
 * Carries the values for one showing of the relocation popup. They are set once by the constructor
 * and then only read, so a change in money or level needs a new view model to be seen.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// The next location and what the player has towards moving there.
class RelocationPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    // The six integers share one type, as do the two doubles, so the compiler accepts swapped
    // arguments. Keep the order: the needed level comes before the current one, and the money
    // before the cost.
    RelocationPopupViewModel(Platform::UI::SpritePtr image, std::string name, std::int32_t level, std::int32_t slots,
                             std::int32_t powered, std::int32_t maxMinerLevel, std::int32_t minMinerLevelNeeded,
                             std::int32_t currentMinerLevel, double currentMoney, double relocateCost)
        : _image(std::move(image)), _name(std::move(name)), _level(level), _slots(slots), _powered(powered),
          _maxMinerLevel(maxMinerLevel), _minMinerLevelNeeded(minMinerLevelNeeded),
          _currentMinerLevel(currentMinerLevel), _currentMoney(currentMoney), _relocateCost(relocateCost) {}

    // This getter and Name return references to members, valid only while the view model lives.
    const Platform::UI::SpritePtr& Image() const { return _image; }
    const std::string& Name() const { return _name; }
    std::int32_t Level() const { return _level; }
    std::int32_t Slots() const { return _slots; }
    std::int32_t Powered() const { return _powered; }
    std::int32_t MaxMinerLevel() const { return _maxMinerLevel; }
    // The highest miner level the player must have reached to move there.
    std::int32_t MinMinerLevelNeeded() const { return _minMinerLevelNeeded; }
    std::int32_t CurrentMinerLevel() const { return _currentMinerLevel; }
    double CurrentMoney() const { return _currentMoney; }
    double RelocateCost() const { return _relocateCost; }

private:
    Platform::UI::SpritePtr _image;
    std::string _name;
    std::int32_t _level;
    std::int32_t _slots;
    std::int32_t _powered;
    std::int32_t _maxMinerLevel;
    std::int32_t _minMinerLevelNeeded;
    std::int32_t _currentMinerLevel;
    // A double holds whole numbers exactly only up to 2^53, about 9 quadrillion; beyond that,
    // money and cost are compared as rounded values.
    double _currentMoney;
    double _relocateCost;
};

} // namespace UI::Popups
