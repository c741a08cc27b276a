#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Analytics {

// Switches app analytics collection on when its scene starts, once the service has checked its
// dependencies, whatever the check's outcome. The switch happens on the check's worker thread.
class AnalyticsInit final : public ::Platform::Engine::Behaviour {
public:
    void Start() override;
};

} // namespace Analytics
