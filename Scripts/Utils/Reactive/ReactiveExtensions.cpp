#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <memory>

#include "Platform/UI/Button.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace Utils::Reactive {

Common::Utils::DisposablePtr ReactiveExtensions::Subscribe(Platform::UI::Button& button, Common::Utils::Callback<> onClick) {
    auto clicked = std::make_shared<ReactiveEvent<>>();
    button.AddListener([clicked] { clicked->Trigger(); });
    return clicked->Subscribe(std::move(onClick));
}

} // namespace Utils::Reactive
