#pragma once

#include <functional>
#include <string>
#include <utility>

namespace GameCore::Data {

// A modal alert: its text and button label already localized, and what the button does (empty:
// the button only closes the alert).
class AlertData final {
public:
    AlertData(std::string text, std::string buttonLabel, std::function<void()> buttonAction)
        : _text(std::move(text)), _buttonLabel(std::move(buttonLabel)), _buttonAction(std::move(buttonAction)) {}

    const std::string& Text() const { return _text; }
    const std::string& ButtonLabel() const { return _buttonLabel; }
    const std::function<void()>& ButtonAction() const { return _buttonAction; }

private:
    std::string _text;
    std::string _buttonLabel;
    std::function<void()> _buttonAction;
};

} // namespace GameCore::Data
