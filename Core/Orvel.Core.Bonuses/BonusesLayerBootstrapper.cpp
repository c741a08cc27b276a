/*
 * Registers the bonus appliers under their common interface, then the service that chooses among
 * them. BonusApplierService asks for all IBonusApplier items and receives them as a vector, so a
 * new kind becomes available by adding one entry here, with no change to the service.
 */
#include "Core/Orvel.Core.Bonuses/BonusesLayerBootstrapper.h"

#include "Core/Orvel.Core.Bonuses/Bonuses/BoxFillingBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/BoxUpgradeBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/BoxUpgradeInstantBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/GemsBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/MinersBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/MoneyBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/NoAdsBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/PowerAllBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/PowerUpBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/SlotsBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/TimeRewindBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"

namespace Core::Orvel::Core::Bonuses {

// The leading :: in these names is required: inside this namespace a plain Orvel would resolve to
// the enclosing Core::Orvel.
void BonusesLayerBootstrapper::Bootstrap() {
    namespace Appliers = ::Orvel::Core::Bonuses::Bonuses;
    using ::Orvel::Core::Bonuses::Base::IBonusApplier;
    using ::Common::DI::CollectionItem;
    // CollectionItem makes each applier one member of a set rather than the single implementation
    // of IBonusApplier.
    container->Register<IBonusApplier, Appliers::BoxFillingBonusApplier>(CollectionItem);
    container->Register<IBonusApplier, Appliers::BoxUpgradeBonusApplier>(CollectionItem);
    container->Register<IBonusApplier, Appliers::BoxUpgradeInstantBonusApplier>(CollectionItem);
    container->Register<IBonusApplier, Appliers::GemsBonusApplier>(CollectionItem);
    // Works through GameCommandService, which the command layer registers.
    container->Register<IBonusApplier, Appliers::MinersBonusApplier>(CollectionItem);
    container->Register<IBonusApplier, Appliers::MoneyBonusApplier>(CollectionItem);
    container->Register<IBonusApplier, Appliers::NoAdsBonusApplier>(CollectionItem);
    // A timed kind: its Apply comes from ContinuousBonusApplier and returns a record id.
    container->Register<IBonusApplier, Appliers::PowerAllBonusApplier>(CollectionItem);
    container->Register<IBonusApplier, Appliers::PowerUpBonusApplier>(CollectionItem);
    container->Register<IBonusApplier, Appliers::SlotsBonusApplier>(CollectionItem);
    // Also depends on GameCommandService from the command layer.
    container->Register<IBonusApplier, Appliers::TimeRewindBonusApplier>(CollectionItem);
    // Registered under its own type, since callers ask for it directly and not through an
    // interface.
    container->Register<::Orvel::Core::Bonuses::Services::BonusApplierService>();
}

} // namespace Core::Orvel::Core::Bonuses
