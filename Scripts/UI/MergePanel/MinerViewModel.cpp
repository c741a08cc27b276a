/*
 * Holds what defines one miner and filters its presses, so that a click is announced only while
 * the box is closed.
 */
#include "Scripts/UI/MergePanel/MinerViewModel.h"

#include <utility>

namespace UI::MergePanel {

MinerViewModel::MinerViewModel(std::string id, std::int32_t level, Platform::UI::SpritePtr normalIcon,
                               Platform::UI::SpritePtr poweredIcon, Platform::UI::SpritePtr boxIcon)
    : _id(std::move(id)), _level(level), _normalIcon(std::move(normalIcon)), _poweredIcon(std::move(poweredIcon)),
      _boxIcon(std::move(boxIcon)) {}

void MinerViewModel::PointerDown() {
    // An open miner drops the press here, yet can still be dragged, as the view reports drags
    // itself.
    if (!_isUnlocked.Value()) {
        _clickEvent.Trigger();
    }
}

} // namespace UI::MergePanel
