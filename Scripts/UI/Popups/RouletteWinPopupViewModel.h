/*
 * Carries the win popup's two values, set in the constructor and without setters.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// The miner level the roulette gave, with its icon.
class RouletteWinPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    RouletteWinPopupViewModel(std::int32_t level, Platform::UI::SpritePtr icon) : _level(level), _icon(std::move(icon)) {}

    std::int32_t Level() const { return _level; }
    // Refers to the member, so the result must not be kept longer than the view model.
    const Platform::UI::SpritePtr& Icon() const { return _icon; }

private:
    std::int32_t _level;
    Platform::UI::SpritePtr _icon;
};

} // namespace UI::Popups
