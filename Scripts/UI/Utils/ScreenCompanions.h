#pragma once

#include <utility>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::Utils {

// On a screen: keeps objects that belong to it but sit in another layer (drawn over the panels)
// shown exactly while the screen is, so that they neither show nor take taps over another tab.
class ScreenCompanions final : public Platform::Engine::Behaviour {
public:
    struct Parts {
        std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> companions;
    };

    explicit ScreenCompanions(Parts parts) : _companions(std::move(parts.companions)) {
        ::Utils::MVVM::RequiredParts("ScreenCompanions")(_companions, "companions");
    }

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) {
        for (const auto& companion : _companions) {
            if (companion && !companion->IsDestroyRequested()) {
                companion->SetActive(shown);
            }
        }
    }

    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> _companions;
};

} // namespace UI::Utils
