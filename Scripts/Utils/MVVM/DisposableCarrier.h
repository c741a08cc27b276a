#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/Utils/MVVM/IDisposableCarrier.h"

namespace Utils::MVVM {

// A list of handles disposed together, in the order they were added. It can be filled and
// disposed again any number of times.
class DisposableCarrier final : public IDisposableCarrier {
public:
    void Add(Common::Utils::DisposablePtr disposable) override;

    // Disposes every handle, then empties the list. A handle whose Dispose throws stops it: the
    // later handles stay undisposed, the list stays as it was, the error passes on. A handle that
    // adds to this carrier while it is being disposed makes it throw std::logic_error.
    void Dispose() override;

    std::size_t Count() const { return _disposables.size(); }

private:
    std::vector<Common::Utils::DisposablePtr> _disposables;
    std::uint64_t _version = 0;
};

} // namespace Utils::MVVM
