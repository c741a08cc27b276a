/*
 * Routes a bonus request to the applier that accepts its kind, then reports the use. Apply looks
 * the applier up with Get, lets it change the state, and dispatches UseBonusEvent with the
 * original arguments and the id of any record created.
 */
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"

#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.State/Events/UseBonusEvent.h"

#include <string>
#include <utility>

namespace Orvel::Core::Bonuses::Services {

namespace {

// The kind's member name, or its number for a code the enumeration does not name.
std::string BoostTypeName(State::Data::BoostType boostType) {
    using State::Data::BoostType;
    // There is no default case, so a value matching no name leaves the switch and is printed as a
    // number.
    switch (boostType) {
    case BoostType::Null: return "Null";
    case BoostType::PowerUp: return "PowerUp";
    case BoostType::BoxFilling: return "BoxFilling";
    case BoostType::PowerAll: return "PowerAll";
    case BoostType::TimeRewind: return "TimeRewind";
    case BoostType::BoxUpgrade: return "BoxUpgrade";
    case BoostType::Gems: return "Gems";
    case BoostType::Money: return "Money";
    case BoostType::Miners: return "Miners";
    case BoostType::Slots: return "Slots";
    case BoostType::NoAds: return "NoAds";
    case BoostType::BoxUpgradeInstant: return "BoxUpgradeInstant";
    }
    return std::to_string(static_cast<std::int32_t>(boostType));
}

} // namespace

// Walks the appliers in vector order. The returned pointer is not owning; it stays valid while
// this service keeps its list.
Base::IBonusApplier* BonusApplierService::Get(State::Data::BoostType boostType) const {
    for (const auto& applier : _appliers) {
        // Null entries are skipped rather than dereferenced.
        if (applier && applier->AppliesTo(boostType)) {
            return applier.get();
        }
    }
    return nullptr;
}

void BonusApplierService::Apply(
    const std::string& playerId, State::Data::BoostType boostType, std::int32_t duration, std::int32_t power) {
    Base::IBonusApplier* applier = Get(boostType);
    if (applier == nullptr) {
        throw Common::Utils::GameException(
            "Couldn't find boost applier for type " + BoostTypeName(boostType));
    }
    // Runs before the dispatch because the event needs the id. If the applier throws, no
    // UseBonusEvent is sent; for gems, ChangeGemsEvent goes out from inside this call and so comes
    // first.
    auto id = applier->Apply(playerId, duration, power);
    _eventDispatcherService->Dispatch(State::Events::UseBonusEvent(playerId, boostType, duration, power, std::move(id)));
}

} // namespace Orvel::Core::Bonuses::Services
