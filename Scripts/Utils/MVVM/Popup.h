#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Scripts/Utils/MVVM/IPopup.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace Utils::MVVM {

// Base of the popups: a view on an object that is shown with a view model, hidden by its own
// buttons (announcing the close) or by force (silently), and shown again with new view models.
template <typename T>
class Popup : public View<T>, public IPopup<T> {
public:
    Reactive::IReactiveSubscription<IPopup<T>*>& CloseEvent() override { return _closeEvent; }

    // Activates the popup's object (waking it on the first showing), then binds the view model.
    void Show(std::shared_ptr<T> vm) override {
        this->GetGameObject().SetActive(true);
        this->Bind(std::move(vm));
    }

    // Deactivates and unbinds, without a close event.
    void HideForce() override {
        this->GetGameObject().SetActive(false);
        this->Dispose();
    }

protected:
    Popup() = default;

    // Runs once, when the popup's object first wakes (before the first Show's binding).
    virtual void Create() {}

    // Deactivates, announces the close with this popup, then unbinds; the subscriptions that the
    // presenter added to the popup end after it has received the close.
    void Hide() {
        this->GetGameObject().SetActive(false);
        _closeEvent.Trigger(this);
        this->Dispose();
    }

    void Awake() final { Create(); }

private:
    Reactive::ReactiveEvent<IPopup<T>*> _closeEvent;
};

} // namespace Utils::MVVM
