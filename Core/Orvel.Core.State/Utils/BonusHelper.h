#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Utils {

// Which bonus kinds a player holds and how strong they are. A held bonus counts until the expiry
// command takes its id out of the player's list; there is no time test here. The answers come
// from a summary of the held records made again only after a change to them (so a frame's
// questions cost the same for ten held bonuses as for ten thousand).
class BonusHelper final {
public:
    bool IsBonusActive(const std::string& playerId, Data::BoostType boostType) const;
    // The sum of the powers of the held bonuses of that kind; 0 for none. A sum beyond the 32-bit
    // range throws std::overflow_error.
    std::int32_t GetBonusPower(const std::string& playerId, Data::BoostType boostType) const;
    // The earliest ActiveTill among the held bonuses; the largest tick when none is held.
    std::int64_t GetEarliestEnd(const std::string& playerId) const;

    using Dependencies = Common::DI::Inject<Repository::PlayerBonusesRepository, Repository::BonusRepository>;
    BonusHelper(std::shared_ptr<Repository::PlayerBonusesRepository> playerBonusesRepository,
                std::shared_ptr<Repository::BonusRepository> bonusRepository)
        : _playerBonusesRepository(std::move(playerBonusesRepository)), _bonusRepository(std::move(bonusRepository)) {}

private:
    const Data::HeldBonusSummary& Summary(const Data::PlayerBonuses& bonuses) const;

    std::shared_ptr<Repository::PlayerBonusesRepository> _playerBonusesRepository;
    std::shared_ptr<Repository::BonusRepository> _bonusRepository;
    mutable Data::HeldBonusSummary _scratch;
};

} // namespace Orvel::Core::State::Utils
