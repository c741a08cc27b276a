#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Ads {

// A list of listeners of one mediation event. Raise runs over the listeners as they stood when
// it began; an added listener stays for the life of the signal.
template <typename... Args>
class AdSignal {
public:
    using Listener = std::function<void(const Args&...)>;

    void Add(Listener listener) {
        if (listener) {
            _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
        }
    }

    void Raise(const Args&... args) const {
        auto listeners = _listeners;
        for (const auto& listener : listeners) {
            (*listener)(args...);
        }
    }

    std::size_t ListenerCount() const { return _listeners.size(); }

private:
    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace Platform::Ads
