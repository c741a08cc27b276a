#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Base/IBonusApplier.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvel::Core::Bonuses::Services {

// Applies a bonus of any kind through the first registered applier of that kind and announces
// it with UseBonusEvent.
class BonusApplierService final {
public:
    // The first applier of the kind, or null.
    Base::IBonusApplier* Get(State::Data::BoostType boostType) const;
    // Throws GameException "Couldn't find boost applier for type <kind>" when no applier serves
    // the kind, before anything changes.
    void Apply(const std::string& playerId, State::Data::BoostType boostType, std::int32_t duration, std::int32_t power);

    using Dependencies = Common::DI::Inject<
        Common::DI::All<Base::IBonusApplier>,
        StateServices::EventDispatcherService>;
    BonusApplierService(std::vector<std::shared_ptr<Base::IBonusApplier>> appliers,
                        std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _appliers(std::move(appliers)), _eventDispatcherService(std::move(eventDispatcherService)) {}

private:
    std::vector<std::shared_ptr<Base::IBonusApplier>> _appliers;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Bonuses::Services
