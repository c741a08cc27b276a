#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"

namespace Platform::UI {

// The sprites a button shows on its target image in each state; an empty one leaves the image's
// own sprite.
struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

enum class ButtonTransition { None, SpriteSwap };

// A clickable element: a press and release on it, without a drag, calls every click listener in
// the order they were added. Listeners stay for the button's life, or for their owner's when
// they have one. A non-interactable button ignores the pointer. Its object needs a graphic that
// catches the pointer (usually the image).
class Button final : public Engine::Component,
                     public Input::IPointerDownHandler,
                     public Input::IPointerUpHandler,
                     public Input::IPointerClickHandler,
                     public Input::IPointerExitHandler {
public:
    void AddListener(std::function<void()> listener);
    // A listener that is dropped once its owner is gone (at the next listener added), so that
    // listeners added anew for every showing of a screen do not pile up.
    void AddListener(std::function<void()> listener, std::weak_ptr<const void> owner);
    std::size_t ListenerCount() const { return _listeners.size(); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    ButtonTransition Transition() const { return _transition; }
    void SetTransition(ButtonTransition transition) { _transition = transition; ApplyState(); }
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(SpriteState state) { _spriteState = std::move(state); ApplyState(); }
    // The image whose sprite the transition swaps.
    Engine::Ref<Image> TargetGraphic() const { return _target; }
    void SetTargetGraphic(Image* image) { _target = image; ApplyState(); }

    bool IsPressed() const { return _pressed; }

    // Calls the listeners as a click would (scripts and tests); nothing when not interactable or
    // the object is inactive.
    void Click();

    void OnPointerDown(const Input::PointerEventData& event) override;
    void OnPointerUp(const Input::PointerEventData& event) override;
    void OnPointerClick(const Input::PointerEventData& event) override;
    void OnPointerExit(const Input::PointerEventData& event) override;

private:
    void ApplyState();

    struct Listener {
        std::function<void()> call;
        std::weak_ptr<const void> owner;
        bool owned = false;
    };
    std::vector<Listener> _listeners;
    // Clicks under way (a listener may click again): dropping listeners waits until none is.
    int _clicking = 0;
    bool _interactable = true;
    bool _pressed = false;
    ButtonTransition _transition = ButtonTransition::None;
    SpriteState _spriteState;
    Engine::Ref<Image> _target;
};

} // namespace Platform::UI
