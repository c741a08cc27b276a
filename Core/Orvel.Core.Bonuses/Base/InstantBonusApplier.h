#pragma once

#include "Core/Orvel.Core.Bonuses/Base/BonusApplier.h"

namespace Orvel::Core::Bonuses::Base {

// A kind that acts once when applied and holds no record; its Apply returns none.
class InstantBonusApplier : public BonusApplier {};

} // namespace Orvel::Core::Bonuses::Base
