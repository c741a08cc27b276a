#pragma once

#include <cstdint>
#include <string>

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::MergePanel {

// One miner shown on the field. It starts as a closed box (IsUnlocked false); BoxIcon is empty
// for a miner placed without a box.
class MinerViewModel final : public ::Utils::MVVM::ViewModel {
public:
    MinerViewModel(std::string id, std::int32_t level, Platform::UI::SpritePtr normalIcon,
                   Platform::UI::SpritePtr poweredIcon, Platform::UI::SpritePtr boxIcon);

    const std::string& Id() const { return _id; }
    std::int32_t Level() const { return _level; }
    const Platform::UI::SpritePtr& NormalIcon() const { return _normalIcon; }
    const Platform::UI::SpritePtr& PoweredIcon() const { return _poweredIcon; }
    const Platform::UI::SpritePtr& BoxIcon() const { return _boxIcon; }

    ::Utils::Reactive::IReactiveProperty<bool>& IsMaxLevel() { return _isMaxLevel; }
    // The edge of the miner's square in UI units.
    ::Utils::Reactive::IReactiveProperty<float>& Size() { return _size; }
    ::Utils::Reactive::IReactiveProperty<bool>& IsPowered() { return _isPowered; }
    ::Utils::Reactive::IReactiveProperty<bool>& IsUnlocked() { return _isUnlocked; }
    // A press on the miner while it is still a closed box.
    ::Utils::Reactive::IReactiveSubscription<>& ClickEvent() { return _clickEvent; }

    void SetIsMaxLevel(bool value) { _isMaxLevel.Set(value); }
    void SetSize(float value) { _size.Set(value); }
    void SetPowered(bool value) { _isPowered.Set(value); }
    void Unlock() { _isUnlocked.Set(true); }
    void PointerDown();

private:
    std::string _id;
    std::int32_t _level;
    Platform::UI::SpritePtr _normalIcon;
    Platform::UI::SpritePtr _poweredIcon;
    Platform::UI::SpritePtr _boxIcon;
    ::Utils::Reactive::ReactiveProperty<bool> _isMaxLevel;
    ::Utils::Reactive::ReactiveProperty<float> _size;
    ::Utils::Reactive::ReactiveProperty<bool> _isPowered;
    ::Utils::Reactive::ReactiveProperty<bool> _isUnlocked;
    ::Utils::Reactive::ReactiveEvent<> _clickEvent;
};

} // namespace UI::MergePanel
