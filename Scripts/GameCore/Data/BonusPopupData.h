#pragma once

#include <functional>
#include <string>
#include <utility>

namespace GameCore::Data {

// A tapped flying bonus and what runs when the player accepts it.
class BonusPopupData final {
public:
    BonusPopupData(std::string id, std::function<void()> callback) : _id(std::move(id)), _callback(std::move(callback)) {}

    const std::string& Id() const { return _id; }
    const std::function<void()>& Callback() const { return _callback; }

private:
    std::string _id;
    std::function<void()> _callback;
};

} // namespace GameCore::Data
