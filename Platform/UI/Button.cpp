#include "Platform/UI/Button.h"

#include "Platform/Engine/GameObject.h"

namespace Platform::UI {

void Button::AddListener(std::function<void()> listener) {
    if (listener) {
        _listeners.push_back({std::move(listener), {}, false});
    }
}

void Button::AddListener(std::function<void()> listener, std::weak_ptr<const void> owner) {
    // Not while a click walks the list by position: a listener may add one (a popup shown again
    // from its own button), and the walk must not lose its place.
    if (_clicking == 0) {
        std::erase_if(_listeners, [](const Listener& entry) { return entry.owned && entry.owner.expired(); });
    }
    if (listener) {
        _listeners.push_back({std::move(listener), std::move(owner), true});
    }
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        _pressed = false;
    }
    ApplyState();
}

void Button::Click() {
    if (!_interactable || !GetGameObject().ActiveInHierarchy() || IsDestroyed()) {
        return;
    }
    // A listener may add listeners; those are first called by the next click.
    struct Walk {
        int& depth;
        explicit Walk(int& d) : depth(d) { ++depth; }
        ~Walk() { --depth; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    } walk(_clicking);
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto listener = _listeners[i].call;
        listener();
    }
}

void Button::OnPointerDown(const Input::PointerEventData&) {
    if (_interactable) {
        _pressed = true;
        ApplyState();
    }
}

void Button::OnPointerUp(const Input::PointerEventData&) {
    _pressed = false;
    ApplyState();
}

void Button::OnPointerExit(const Input::PointerEventData&) {}

void Button::OnPointerClick(const Input::PointerEventData&) { Click(); }

void Button::ApplyState() {
    Image* image = _target.Get();
    if (image == nullptr || _transition != ButtonTransition::SpriteSwap) {
        return;
    }
    if (!_interactable) {
        image->SetOverrideSprite(_spriteState.disabledSprite);
    } else if (_pressed) {
        image->SetOverrideSprite(_spriteState.pressedSprite);
    } else {
        image->SetOverrideSprite(nullptr);
    }
}

} // namespace Platform::UI
