/*
 * Answers bonus queries from a summary, grouped by type, cached inside the player's bonuses
 * record. Every query goes through Summary, which rebuilds only when the BonusChanges revision
 * differs from the stored one, so a change that leaves the revision alone goes unseen. Rebuilds
 * share one scratch member, so calls on the same helper must not overlap.
 */
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Orvel::Core::State::Utils {

namespace {
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
} // namespace

const Data::HeldBonusSummary& BonusHelper::Summary(const Data::PlayerBonuses& bonuses) const {
    Data::HeldBonusSummary& summary = bonuses.Summary();
    const std::uint64_t revision = Data::BonusChanges::Revision();
    if (summary.revision == revision) {
        return summary;
    }
    // Made in a scratch first: a missing record throws and leaves the old summary out of date.
    _scratch.kinds.clear();
    _scratch.earliestEnd = std::numeric_limits<std::int64_t>::max();
    for (const std::string& id : bonuses.Bonuses()) {
        auto bonus = _bonusRepository->Get(id);
        Data::HeldBonusSummary::Kind* kind = nullptr;
        for (auto& seen : _scratch.kinds) {
            if (seen.type == bonus->Type()) {
                kind = &seen;
                break;
            }
        }
        if (kind == nullptr) {
            kind = &_scratch.kinds.emplace_back(Data::HeldBonusSummary::Kind{bonus->Type()});
        }
        // The sum is checked as it runs, in held order, as adding one by one would.
        if (!kind->overflowed) {
            kind->power += bonus->Power();
            // Once out of range the total freezes: powers 2147483647, 1 and -1 stop at 2147483648,
            // although the full sum would fit.
            kind->overflowed = kind->power > Int32Max || kind->power < Int32Min;
        }
        _scratch.earliestEnd = std::min(_scratch.earliestEnd, bonus->ActiveTill());
    }
    // The swap leaves the old list's storage in the scratch for the next rebuild.
    summary.kinds.swap(_scratch.kinds);
    summary.earliestEnd = _scratch.earliestEnd;
    summary.revision = revision;
    return summary;
}

// Goes by the held list alone; a bonus whose end time has passed still counts.
bool BonusHelper::IsBonusActive(const std::string& playerId, Data::BoostType boostType) const {
    return Summary(*_playerBonusesRepository->Get(playerId)).Find(boostType) != nullptr;
}

std::int32_t BonusHelper::GetBonusPower(const std::string& playerId, Data::BoostType boostType) const {
    const Data::HeldBonusSummary::Kind* kind = Summary(*_playerBonusesRepository->Get(playerId)).Find(boostType);
    if (kind == nullptr) {
        return 0;
    }
    // Overflow is reported only here, so the other queries still answer.
    if (kind->overflowed) {
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    }
    return static_cast<std::int32_t>(kind->power);
}

// The int64 maximum when no bonus is held.
std::int64_t BonusHelper::GetEarliestEnd(const std::string& playerId) const {
    return Summary(*_playerBonusesRepository->Get(playerId)).earliestEnd;
}

} // namespace Orvel::Core::State::Utils
