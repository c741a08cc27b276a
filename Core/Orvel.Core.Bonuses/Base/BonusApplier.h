#pragma once

#include "Core/Orvel.Core.Bonuses/Base/IBonusApplier.h"

namespace Orvel::Core::Bonuses::Base {

// An applier serves exactly one bonus kind.
class BonusApplier : public IBonusApplier {
public:
    bool AppliesTo(State::Data::BoostType boostType) const override { return boostType == BoostType(); }
    virtual State::Data::BoostType BoostType() const = 0;
};

} // namespace Orvel::Core::Bonuses::Base
