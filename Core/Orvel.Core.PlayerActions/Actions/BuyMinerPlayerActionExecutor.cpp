/*
 * Chooses an affordability check by the currency of a miner purchase and, on execution, wraps the
 * purchase in a game command. The purchase itself is left to whatever processes that command.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/BuyMinerPlayerActionExecutor.h"

#include "Core/Orvel.Core.Commands/GameCommands/BuyMinerGameCommand.h"

namespace Orvel::Core::PlayerActions::Actions {

bool BuyMinerPlayerActionExecutor::CanExecute(const BuyMinerPlayerAction& playerAction) {
    switch (playerAction.Currency()) {
    case State::Data::Currency::Money:
        return _playerShopStateValidator->CanBuyForMoney(playerAction.Player(), playerAction.Level());
    case State::Data::Currency::Gems:
        return _playerShopStateValidator->CanBuyForGems(playerAction.Player(), playerAction.Level());
    case State::Data::Currency::Ads:
        return _playerShopStateValidator->CanBuyForAds(playerAction.Player(), playerAction.Level());
    }
    // Reached only when the currency matches none of the cases, so an unlisted value is refused.
    return false;
}

void BuyMinerPlayerActionExecutor::Execute(const BuyMinerPlayerAction& playerAction) {
    // Currency travels with the level because this method deducts nothing itself.
    _gameCommandService->Process(Commands::GameCommands::BuyMinerGameCommand(
        playerAction.Player(), playerAction.Level(), playerAction.Currency()));
}

} // namespace Orvel::Core::PlayerActions::Actions
