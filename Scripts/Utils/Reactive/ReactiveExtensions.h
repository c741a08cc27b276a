#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"

namespace Platform::UI {
class Button;
}

namespace Utils::Reactive {

class ReactiveExtensions final {
public:
    // Routes the button's clicks into a fresh event and subscribes onClick to it. The button keeps
    // its new listener for its whole life; disposing the handle only detaches onClick, so later
    // clicks reach nobody. Each call adds one more listener.
    static Common::Utils::DisposablePtr Subscribe(Platform::UI::Button& button, Common::Utils::Callback<> onClick);
};

} // namespace Utils::Reactive
