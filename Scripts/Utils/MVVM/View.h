#pragma once

#include <memory>
#include <type_traits>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"
#include "Scripts/Utils/MVVM/IDisposableCarrier.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

namespace Utils::MVVM {

// Base of every view and popup: a scene behaviour bound to a view model. The bindings it makes in
// BindInner are added to the view itself and end with Dispose; destroying the view's object
// disposes them, then calls OnDestroyInner.
template <typename T>
class View : public Platform::Engine::Behaviour, public virtual IDisposableCarrier {
    static_assert(std::is_base_of_v<::Utils::MVVM::ViewModel, T>, "a view binds a view model");

public:
    void Add(Common::Utils::DisposablePtr disposable) override { _disposables.Add(std::move(disposable)); }
    // Disposes the view's bindings; the view model is neither disposed nor forgotten.
    void Dispose() override { _disposables.Dispose(); }

    // Keeps the view model and binds to it. An earlier binding is not disposed first: binding
    // twice without Dispose leaves both active.
    void Bind(std::shared_ptr<T> vm) {
        _vm = std::move(vm);
        BindInner(_vm);
    }

    // The view model last bound (empty before the first Bind). Named as the class it returns.
    const std::shared_ptr<T>& ViewModel() const { return _vm; }

protected:
    View() = default;

    virtual void BindInner(const std::shared_ptr<T>& vm) = 0;
    virtual void OnDestroyInner() {}

    void OnDestroy() final {
        Dispose();
        OnDestroyInner();
    }
    // A view destroyed before it ever woke still drops its bindings, which would otherwise call
    // into the destroyed view.
    void OnRelease() final {
        if (!IsAwake()) {
            Dispose();
        }
    }

private:
    DisposableCarrier _disposables;
    std::shared_ptr<T> _vm;
};

} // namespace Utils::MVVM
