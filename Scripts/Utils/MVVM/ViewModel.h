#pragma once

#include "Scripts/Utils/MVVM/DisposableCarrier.h"
#include "Scripts/Utils/MVVM/IDisposableCarrier.h"

namespace Utils::MVVM {

// Base of every view model: a plain object, held by std::shared_ptr, with its own carrier.
// Dispose ends the subscriptions added to it; the view model stays usable.
class ViewModel : public virtual IDisposableCarrier {
public:
    void Add(Common::Utils::DisposablePtr disposable) override { _disposables.Add(std::move(disposable)); }
    void Dispose() override { _disposables.Dispose(); }

protected:
    ViewModel() = default;

private:
    DisposableCarrier _disposables;
};

} // namespace Utils::MVVM
