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

void BonusesLayerBootstrapper::Bootstrap() {
    namespace Appliers = ::Orvel::Core::Bonuses::Bonuses;
    using ::Orvel::Core::Bonuses::Base::IBonusApplier;
    container->Register<IBonusApplier, Appliers::BoxFillingBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::BoxUpgradeBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::BoxUpgradeInstantBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::GemsBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::MinersBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::MoneyBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::NoAdsBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::PowerAllBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::PowerUpBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::SlotsBonusApplier>(true);
    container->Register<IBonusApplier, Appliers::TimeRewindBonusApplier>(true);
    container->Register<::Orvel::Core::Bonuses::Services::BonusApplierService>();
}

} // namespace Core::Orvel::Core::Bonuses
