#pragma once

#include "Core/Orvel.Core.State/Data/BoostType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvel::Core::Bonuses::Base {

class IBonusApplier {
public:
    virtual ~IBonusApplier() = default;

    virtual bool AppliesTo(State::Data::BoostType boostType) const = 0;
    // The id of the held bonus record, or none for a kind that acts at once.
    virtual std::optional<std::string> Apply(const std::string& player, std::int32_t duration, std::int32_t power) = 0;
};

} // namespace Orvel::Core::Bonuses::Base
