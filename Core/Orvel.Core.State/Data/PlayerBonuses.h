#pragma once

#include <string>
#include <vector>

#include "Core/Common.Utils/IRepositoryItem.h"

namespace Orvel::Core::State::Data {

// The ids of the bonus records the player holds, in taking order; one kind may be held twice.
class PlayerBonuses : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    const std::vector<std::string>& Bonuses() const { return _bonuses; }

protected:
    explicit PlayerBonuses(std::string id) : _id(std::move(id)) {}

    std::string _id;
    std::vector<std::string> _bonuses;
};

class ModifiablePlayerBonuses final : public PlayerBonuses {
public:
    explicit ModifiablePlayerBonuses(std::string id) : PlayerBonuses(std::move(id)) {}

    using PlayerBonuses::Bonuses;
    std::vector<std::string>& Bonuses() { return _bonuses; }
};

} // namespace Orvel::Core::State::Data
