#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/Utils/MVVM/IPopup.h"

namespace UI::Popups {

// The popup a presenter has on screen, or none. It remembers whether the popup's scene object
// still exists, so a popup destroyed meanwhile is never touched.
class CurrentPopup final {
public:
    // Force-hides the popup on screen, if any (it announces no close), and makes this one current.
    void Replace(::Utils::MVVM::IPopup<>& popup) {
        if (::Utils::MVVM::IPopup<>* shown = Get(); shown != nullptr) {
            shown->HideForce();
        }
        _popup = &popup;
        _life = dynamic_cast<Platform::Engine::Object*>(&popup);
    }

    void Clear() {
        _popup = nullptr;
        _life = nullptr;
    }

    // The popup on screen, or nullptr (also once its object is gone).
    ::Utils::MVVM::IPopup<>* Get() const { return _life ? _popup : nullptr; }

private:
    ::Utils::MVVM::IPopup<>* _popup = nullptr;
    Platform::Engine::Ref<Platform::Engine::Object> _life;
};

} // namespace UI::Popups
