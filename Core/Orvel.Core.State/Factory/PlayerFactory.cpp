#include "Core/Orvel.Core.State/Factory/PlayerFactory.h"

namespace Orvel::Core::State::Factory {

PlayerFactory::PlayerFactory(std::shared_ptr<Repository::PlayerRepository> players,
                             std::shared_ptr<Repository::PlayerSlotsRepository> slots,
                             std::shared_ptr<Repository::PlayerMinersRepository> miners,
                             std::shared_ptr<Repository::PlayerBoxRepository> box,
                             std::shared_ptr<Repository::PlayerShopRepository> shop,
                             std::shared_ptr<Repository::PlayerBonusesRepository> bonuses,
                             std::shared_ptr<Repository::PlayerFreeGemRepository> freeGem,
                             std::shared_ptr<Repository::PlayerMissionsRepository> missions,
                             std::shared_ptr<Repository::PlayerSubscriptionRepository> subscription)
    : _players(std::move(players)), _slots(std::move(slots)), _miners(std::move(miners)), _box(std::move(box)),
      _shop(std::move(shop)), _bonuses(std::move(bonuses)), _freeGem(std::move(freeGem)),
      _missions(std::move(missions)), _subscription(std::move(subscription)) {}

void PlayerFactory::CreatePlayer(const std::string& id) {
    _players->Add(std::make_shared<Data::ModifiablePlayer>(id));
    _slots->Add(std::make_shared<Data::ModifiablePlayerSlots>(id));
    _miners->Add(std::make_shared<Data::ModifiablePlayerMiners>(id));
    _box->Add(std::make_shared<Data::ModifiablePlayerBox>(id));
    _shop->Add(std::make_shared<Data::ModifiablePlayerShop>(id));
    _bonuses->Add(std::make_shared<Data::ModifiablePlayerBonuses>(id));
    _freeGem->Add(std::make_shared<Data::ModifiablePlayerFreeGem>(id));
    _missions->Add(std::make_shared<Data::ModifiablePlayerMissions>(id));
    _subscription->Add(std::make_shared<Data::ModifiablePlayerSubscription>(id));
}

} // namespace Orvel::Core::State::Factory
