/*
 * Creates the records the running state keeps per player, so that code holding a player id can
 * look up any of them. The nine repositories come in through the constructor, and CreatePlayer
 * fills each with one record under the same id. The factory keeps nothing about the players it
 * made; the records live in the repositories.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Factory {

// Makes the nine records of a player in one step.
class PlayerFactory final {
public:
    // Adds a fresh record of each kind under the id, in the order player, slots, miners, box, shop,
    // bonuses, free gem, missions, subscription. An id already used fails at its first add.
    void CreatePlayer(const std::string& id);

    using Dependencies = Common::DI::Inject<Repository::PlayerRepository, Repository::PlayerSlotsRepository,
                                            Repository::PlayerMinersRepository, Repository::PlayerBoxRepository,
                                            Repository::PlayerShopRepository, Repository::PlayerBonusesRepository,
                                            Repository::PlayerFreeGemRepository, Repository::PlayerMissionsRepository,
                                            Repository::PlayerSubscriptionRepository>;
    // The parameters follow the order of the type list in Dependencies, and the two should be kept
    // in step. Each repository is a class of its own, so two arguments in the wrong order do not
    // compile. A new kind of player record needs an entry in both lists, a field below and an add
    // in CreatePlayer.
    PlayerFactory(std::shared_ptr<Repository::PlayerRepository> players,
                  std::shared_ptr<Repository::PlayerSlotsRepository> slots,
                  std::shared_ptr<Repository::PlayerMinersRepository> miners,
                  std::shared_ptr<Repository::PlayerBoxRepository> box,
                  std::shared_ptr<Repository::PlayerShopRepository> shop,
                  std::shared_ptr<Repository::PlayerBonusesRepository> bonuses,
                  std::shared_ptr<Repository::PlayerFreeGemRepository> freeGem,
                  std::shared_ptr<Repository::PlayerMissionsRepository> missions,
                  std::shared_ptr<Repository::PlayerSubscriptionRepository> subscription)
        : _players(std::move(players)),
          _slots(std::move(slots)),
          _miners(std::move(miners)),
          _box(std::move(box)),
          _shop(std::move(shop)),
          _bonuses(std::move(bonuses)),
          _freeGem(std::move(freeGem)),
          _missions(std::move(missions)),
          _subscription(std::move(subscription)) {}

private:
    // Shared ownership keeps each repository alive at least as long as the factory.
    std::shared_ptr<Repository::PlayerRepository> _players;
    std::shared_ptr<Repository::PlayerSlotsRepository> _slots;
    std::shared_ptr<Repository::PlayerMinersRepository> _miners;
    std::shared_ptr<Repository::PlayerBoxRepository> _box;
    std::shared_ptr<Repository::PlayerShopRepository> _shop;
    std::shared_ptr<Repository::PlayerBonusesRepository> _bonuses;
    std::shared_ptr<Repository::PlayerFreeGemRepository> _freeGem;
    std::shared_ptr<Repository::PlayerMissionsRepository> _missions;
    std::shared_ptr<Repository::PlayerSubscriptionRepository> _subscription;
};

} // namespace Orvel::Core::State::Factory
