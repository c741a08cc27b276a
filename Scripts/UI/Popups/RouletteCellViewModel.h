/*
 * Keeps the level and icon of one cell as reactive properties: the setters write them and the cell
 * view's bindings follow. The getters return references to members, which are valid only while the
 * view model lives.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::Popups {

// One cell of the roulette strip.
class RouletteCellViewModel final : public ::Utils::MVVM::ViewModel {
public:
    ::Utils::Reactive::IReactiveProperty<std::int32_t>& Level() { return _level; }
    ::Utils::Reactive::IReactiveProperty<Platform::UI::SpritePtr>& Icon() { return _icon; }

    void SetLevel(std::int32_t level) { _level.Set(level); }
    // Taken by value and moved on, so a caller can hand over its pointer.
    void SetIcon(Platform::UI::SpritePtr icon) { _icon.Set(std::move(icon)); }

private:
    ::Utils::Reactive::ReactiveProperty<std::int32_t> _level;
    ::Utils::Reactive::ReactiveProperty<Platform::UI::SpritePtr> _icon;
};

} // namespace UI::Popups
