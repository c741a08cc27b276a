#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"

namespace UI::Utils {

// The two link buttons of the settings screen; each opens its address in the system browser
// (only http and https addresses open).
class SettingsButton final : public Platform::Engine::Behaviour {
public:
    std::string TGlink;
    std::string VossaLink;

    void OpenTG() const;
    void OpenVossa() const;
};

} // namespace UI::Utils
