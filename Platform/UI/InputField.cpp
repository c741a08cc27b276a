/*
 * Keeps a field's text as UTF-8 and edits it by whole code points, so a multi-byte character is
 * never split by the limit or a backspace. Each change to the text, content type, limit or text
 * component ends in Refresh, which pushes the display text to the component. User edits
 * additionally notify the change listeners; the program's setters do not.
 */
#include "Platform/UI/InputField.h"

namespace Platform::UI {

namespace {

// Bytes of the form 10xxxxxx continue a code point, so counting the other bytes counts code
// points: C3 A9 is one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        count += IsContinuation(c) ? 0 : 1;
    }
    return count;
}

// The text cut after `limit` code points (0: no limit).
std::string CutTo(std::string text, std::size_t limit) {
    if (limit == 0) {
        return text;
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // The cut falls on the first byte of the code point after the limit: with limit 2, the
            // bytes 61 C3 A9 62 are cut to the first three.
            if (count == limit) {
                text.resize(i);
                return text;
            }
            ++count;
        }
    }
    return text;
}

// Control characters (newlines included) are not part of a one-line input.
std::string WithoutControls(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        // Compared as unsigned, since bytes from 0x80 up can be negative as char and would be
        // dropped with the controls.
        if (u >= 0x20 && u != 0x7F) {
            clean.push_back(c);
        }
    }
    return clean;
}

} // namespace

void InputField::SetText(std::string text) {
    _text = CutTo(std::move(text), _characterLimit);
    Refresh();
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    Refresh();
}

void InputField::SetCharacterLimit(std::size_t limit) {
    _characterLimit = limit;
    _text = CutTo(std::move(_text), limit);
    Refresh();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    Refresh();
}

std::string InputField::DisplayText() const {
    return IsPassword() ? std::string(CodePoints(_text), '*') : _text;
}

void InputField::AddValueChangedListener(std::function<void(const std::string&)> listener) {
    if (listener) {
        _valueChanged.push_back(std::move(listener));
    }
}

void InputField::AddEndEditListener(std::function<void(const std::string&)> listener) {
    if (listener) {
        _endEdit.push_back(std::move(listener));
    }
}

void InputField::AppendFromUser(const std::string& utf8) {
    std::string before = _text;
    _text = CutTo(_text + WithoutControls(utf8), _characterLimit);
    // Typing at the limit, or only control characters, leaves the text as it was and calls no
    // listener.
    if (_text != before) {
        Refresh();
        NotifyChanged();
    }
}

void InputField::BackspaceFromUser() {
    if (_text.empty()) {
        return;
    }
    std::size_t end = _text.size() - 1;
    // Steps back over continuation bytes to the lead byte, so the whole last character goes.
    while (end > 0 && IsContinuation(static_cast<unsigned char>(_text[end]))) {
        --end;
    }
    _text.resize(end);
    Refresh();
    NotifyChanged();
}

void InputField::SubmitFromUser() {
    // Iterates over a copy, because a listener may add another and reallocate the vector; the new
    // one is first called at the next submit.
    auto listeners = _endEdit;
    for (auto& listener : listeners) {
        listener(_text);
    }
}

void InputField::Refresh() {
    if (Text* text = _textComponent.Get(); text != nullptr) {
        text->SetText(DisplayText());
    }
}

void InputField::NotifyChanged() {
    auto listeners = _valueChanged;
    for (auto& listener : listeners) {
        listener(_text);
    }
}

} // namespace Platform::UI
