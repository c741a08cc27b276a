#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <memory>

#include "Platform/UI/Button.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace Utils::Reactive {

Common::Utils::DisposablePtr ReactiveExtensions::Subscribe(Platform::UI::Button& button, Common::Utils::Callback<> onClick) {
    auto clicked = std::make_shared<ReactiveEvent<>>();
    Common::Utils::DisposablePtr handle = clicked->Subscribe(std::move(onClick));
    // Once the handle is gone no click can reach a subscriber: the button then drops the
    // listener, rather than keep one per call (one per popup showing) for its whole life.
    button.AddListener([clicked] { clicked->Trigger(); }, handle);
    return handle;
}

} // namespace Utils::Reactive
