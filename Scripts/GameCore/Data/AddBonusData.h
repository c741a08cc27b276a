#pragma once

#include <string>
#include <utility>

namespace GameCore::Data {

// A flying bonus to offer, by its id.
class AddBonusData final {
public:
    explicit AddBonusData(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

    bool operator==(const AddBonusData&) const = default;

private:
    std::string _id;
};

} // namespace GameCore::Data
