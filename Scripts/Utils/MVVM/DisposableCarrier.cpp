/*
 * Collects handles and disposes them in order, using a version counter to detect additions made
 * meanwhile.
 */
#include "Scripts/Utils/MVVM/DisposableCarrier.h"

#include <stdexcept>

namespace Utils::MVVM {

void DisposableCarrier::Add(Common::Utils::DisposablePtr disposable) {
    ++_version;
    _disposables.push_back(std::move(disposable));
}

void DisposableCarrier::Dispose() {
    std::uint64_t version = _version;
    for (std::size_t i = 0; i < _disposables.size(); ++i) {
        // A copy, because an Add from within Dispose may reallocate the vector and invalidate
        // references into it.
        Common::Utils::DisposablePtr handle = _disposables[i];
        if (handle != nullptr) {
            handle->Dispose();
        }
        if (_version != version) {
            throw std::logic_error("The carrier was changed while it was being disposed");
        }
    }
    _disposables.clear();
}

} // namespace Utils::MVVM
