#pragma once

#include <string>

#include "Platform/Engine/Component.h"

namespace Platform::Input {

// A component that takes typed text: a click on it while it accepts text focuses it, and the
// input system hands it what is typed until another press lands elsewhere. The UI's text field is
// one; the input system knows no widget beyond this.
class TextInput : public Engine::Component {
public:
    virtual bool AcceptsText() const = 0;
    virtual void AppendFromUser(const std::string& utf8) = 0;
    virtual void BackspaceFromUser() = 0;
    virtual void SubmitFromUser() = 0;
};

} // namespace Platform::Input
