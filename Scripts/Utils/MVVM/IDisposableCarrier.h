#pragma once

#include "Core/Common.Utils/IDisposable.h"

namespace Utils::MVVM {

// Keeps subscription handles until it is disposed.
class IDisposableCarrier : public virtual Common::Utils::IDisposable {
public:
    virtual void Add(Common::Utils::DisposablePtr disposable) = 0;
};

} // namespace Utils::MVVM
