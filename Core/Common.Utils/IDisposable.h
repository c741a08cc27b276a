#pragma once

#include <memory>

namespace Common::Utils {

// The handle that every subscription returns. Dispose() ends what the handle stands for; a
// destructor never does, because many handles are dropped on purpose and must keep their
// subscription alive.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

} // namespace Common::Utils
