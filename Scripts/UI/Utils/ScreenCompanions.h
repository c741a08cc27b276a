#pragma once

#include <utility>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"

namespace UI::Utils {

// On a screen: keeps objects that belong to it but sit in another layer (drawn over the panels)
// shown exactly while the screen is, so that they neither show nor take taps over another tab.
class ScreenCompanions final : public Platform::Engine::Behaviour {
public:
    explicit ScreenCompanions(std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> companions)
        : _companions(std::move(companions)) {}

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
