#pragma once

#include <memory>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Factory/BonusFactory.h"
#include "Core/Orvel.Core.State/Pool/BonusPool.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services {

class BonusPoolService final {
public:
    // A bonus record of that kind with an id from the pool (the stored record when the id has
    // one). The caller sets ActiveTill and Power and adds the id to the player's bonuses.
    std::shared_ptr<Data::ModifiableBonus> TakeBonus(Data::BoostType type) {
        std::string id = _bonusPool->Take(type);
        std::shared_ptr<Data::ModifiableBonus> bonus;
        if (_bonusRepository->TryGet(id, bonus)) {
            return bonus;
        }
        return _bonusFactory->CreateBonus(id, type);
    }

    using Dependencies = Common::DI::Inject<Repository::BonusRepository, Factory::BonusFactory, Pool::BonusPool>;
    BonusPoolService(std::shared_ptr<Repository::BonusRepository> bonusRepository,
                     std::shared_ptr<Factory::BonusFactory> bonusFactory, std::shared_ptr<Pool::BonusPool> bonusPool)
        : _bonusRepository(std::move(bonusRepository)), _bonusFactory(std::move(bonusFactory)),
          _bonusPool(std::move(bonusPool)) {}

private:
    std::shared_ptr<Repository::BonusRepository> _bonusRepository;
    std::shared_ptr<Factory::BonusFactory> _bonusFactory;
    std::shared_ptr<Pool::BonusPool> _bonusPool;
};

} // namespace Orvel::Core::State::Services
