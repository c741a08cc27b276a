#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::BottomPanel {

// Whether a block of the bottom panel is shown; hidden at creation.
class ShownViewModel : public ::Utils::MVVM::ViewModel {
public:
    ::Utils::Reactive::IReactiveProperty<bool>& IsShown() { return _isShown; }
    void SetShown(bool shown) { _isShown.Set(shown); }

private:
    ::Utils::Reactive::ReactiveProperty<bool> _isShown;
};

// The social block and the trash can: the same shown flag, two kinds.
class SocialViewModel final : public ShownViewModel {};
class TrashCanViewModel final : public ShownViewModel {};

} // namespace UI::BottomPanel
