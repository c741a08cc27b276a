#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/Input/TextInput.h"
#include "Platform/UI/Text.h"

namespace Platform::UI {

enum class ContentType { Standard, EmailAddress, Password };

// A one-line text input. A click focuses it; typed text (from the window, a script or a test
// through the input system) goes to the focused field. A password field shows one '*' per
// character in its text component.
class InputField final : public Input::TextInput, public Input::IPointerClickHandler {
public:
    const std::string& GetText() const { return _text; }
    // Sets the text as the program (no change listener is called); cut to the character limit.
    void SetText(std::string text);

    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    bool IsPassword() const { return _contentType == ContentType::Password; }

    // Characters (code points); 0 means no limit.
    std::size_t CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(std::size_t limit);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // The text component that shows the field's text.
    void SetTextComponent(Text* text);
    Engine::Ref<Text> TextComponent() const { return _textComponent; }
    std::string DisplayText() const;

    void AddValueChangedListener(std::function<void(const std::string&)> listener);
    void AddEndEditListener(std::function<void(const std::string&)> listener);

    // Editing by the user, called by the input system.
    bool AcceptsText() const override { return _interactable; }
    void AppendFromUser(const std::string& utf8) override;
    void BackspaceFromUser() override;
    void SubmitFromUser() override;

    void OnPointerClick(const Input::PointerEventData&) override {}

private:
    void Refresh();
    void NotifyChanged();

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    std::size_t _characterLimit = 0;
    bool _interactable = true;
    Engine::Ref<Text> _textComponent;
    std::vector<std::function<void(const std::string&)>> _valueChanged;
    std::vector<std::function<void(const std::string&)>> _endEdit;
};

} // namespace Platform::UI
