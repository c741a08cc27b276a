#pragma once

#include "Core/Common.Utils/IDisposable.h"
#include "Scripts/Utils/MVVM/IDisposableCarrier.h"

namespace Utils::MVVM {

class MVVMExtensions final {
public:
    // Ties a handle to the carrier's life: `MVVMExtensions::AddTo(vm->Money().Bind(...), *this);`
    static void AddTo(Common::Utils::DisposablePtr disposable, IDisposableCarrier& carrier) {
        carrier.Add(std::move(disposable));
    }
};

} // namespace Utils::MVVM
