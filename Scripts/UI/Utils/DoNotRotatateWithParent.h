#pragma once

#include "Platform/Engine/Behaviour.h"

namespace UI::Utils {

// Keeps its object upright whatever its parents' rotation, after the frame's tweens.
class DoNotRotatateWithParent final : public Platform::Engine::Behaviour {
public:
    void LateUpdate() override;
};

} // namespace UI::Utils
