#pragma once

#include <memory>

#include "Scripts/Utils/MVVM/IDisposableCarrier.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"

namespace Utils::MVVM {

// IPopup<> is the popup of any view model (what a presenter keeps as "the popup on screen");
// IPopup<T> adds showing with a T and the close event.
template <typename T = void>
class IPopup;

template <>
class IPopup<void> : public virtual IDisposableCarrier {
public:
    // Hides without announcing the close.
    virtual void HideForce() = 0;
};

// The close event carries the popup itself, valid while the subscribers are called.
template <typename T>
class IPopup : public IPopup<void> {
public:
    virtual Reactive::IReactiveSubscription<IPopup<T>*>& CloseEvent() = 0;
    virtual void Show(std::shared_ptr<T> vm) = 0;
};

} // namespace Utils::MVVM
