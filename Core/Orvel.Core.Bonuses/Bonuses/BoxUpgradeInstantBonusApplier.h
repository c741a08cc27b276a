/*
 * Declares the BoxUpgradeInstant bonus, which acts inside Apply, works through the player box
 * repository and leaves no held record behind.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Base/InstantBonusApplier.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Bonuses::Bonuses {

class BoxUpgradeInstantBonusApplier final : public Base::InstantBonusApplier {
public:
    State::Data::BoostType BoostType() const override { return State::Data::BoostType::BoxUpgradeInstant; }
    // The duration is there because timed kinds share the signature.
    std::optional<std::string> Apply(const std::string& playerId, std::int32_t duration, std::int32_t power) override;

    using Dependencies = Common::DI::Inject<Repository::PlayerBoxRepository>;
    explicit BoxUpgradeInstantBonusApplier(std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository)
        : _playerBoxRepository(std::move(playerBoxRepository)) {}

private:
    // No event dispatcher is held beside it; BonusApplierService announces the use with
    // UseBonusEvent.
    std::shared_ptr<Repository::PlayerBoxRepository> _playerBoxRepository;
};

} // namespace Orvel::Core::Bonuses::Bonuses
