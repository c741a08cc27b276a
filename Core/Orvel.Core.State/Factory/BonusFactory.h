/*
 * Creates bonus records and stores them in the same call, so a caller does not have to add them
 * itself.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Factory {

class BonusFactory final {
public:
    // A new record (ActiveTill 0, Power 0), added to the bonus repository.
    std::shared_ptr<Data::ModifiableBonus> CreateBonus(const std::string& id, Data::BoostType type) {
        auto bonus = std::make_shared<Data::ModifiableBonus>(id, type);
        // Added before it is returned, so an add that throws leaves the caller without a record.
        // The caller sets the end tick and power afterwards.
        _bonusRepository->Add(bonus);
        return bonus;
    }

    using Dependencies = Common::DI::Inject<Repository::BonusRepository>;
    explicit BonusFactory(std::shared_ptr<Repository::BonusRepository> bonusRepository)
        : _bonusRepository(std::move(bonusRepository)) {}

private:
    std::shared_ptr<Repository::BonusRepository> _bonusRepository;
};

} // namespace Orvel::Core::State::Factory
