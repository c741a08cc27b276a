#pragma once

#include <functional>
#include <utility>

namespace GameCore::Data {

// The no-internet popup's request: what its reconnect button runs.
class NoInternetData final {
public:
    explicit NoInternetData(std::function<void()> reconnectAction) : _reconnectAction(std::move(reconnectAction)) {}

    const std::function<void()>& ReconnectAction() const { return _reconnectAction; }

private:
    std::function<void()> _reconnectAction;
};

} // namespace GameCore::Data
