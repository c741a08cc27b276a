/*
 * Copies a loaded game state into the player's repositories, one part after another. The player's
 * entries have to exist by then, since the result of each lookup is dereferenced at once. Miners
 * are the part that can be left over: entries that find no place are reported, and the other parts
 * are applied all the same.
 */
#include "Scripts/GameCore/Services/GameStateApplier.h"

#include "Core/Orvel.Core.Network/Helpers/GameStateExtensions.h"
#include "Core/Orvel.Core.State/Data/PlayerMiners.h"
#include "Scripts/GameCore/Services/SkippedParts.h"

#include <string>

namespace GameCore::Services {

using NetworkHelpers::GameStateExtensions;

void GameStateApplier::Apply(const NetworkData::GameState& gameState, const std::string& playerId) {
    GameStateExtensions::Apply(*_playerRepository->Get(playerId), gameState.Player);
    const auto unplaced =
        GameStateExtensions::Apply(*_playerMinersRepository->Get(playerId), gameState.Miners, *_minerPoolService);
    SkippedParts skipped("in the loaded state");
    for (const auto& entry : unplaced) {
        // Tells which half of the entry to blame: slot -1 or slot SlotCount lies outside the field
        // and counts as "slot", while slot 0 is inside it, so there the level is at fault.
        const bool inField = entry.Slot >= 0 && entry.Slot < StateData::PlayerMiners::SlotCount;
        skipped.Add(inField ? "level" : "slot", [&] {
            return "The loaded field's slot " + std::to_string(entry.Slot) + " with level " +
                   std::to_string(entry.Level) + " cannot be placed";
        });
    }
    skipped.Flush();
    GameStateExtensions::Apply(*_playerSlotsRepository->Get(playerId), gameState.Slots);
    GameStateExtensions::Apply(*_playerBoxRepository->Get(playerId), gameState.Box);
    GameStateExtensions::Apply(*_playerShopRepository->Get(playerId), gameState.Shop);
    GameStateExtensions::Apply(*_playerBonusesRepository->Get(playerId), gameState.Bonuses, *_bonusPoolService);
    GameStateExtensions::Apply(*_playerFreeGemRepository->Get(playerId), gameState.FreeGem);
    GameStateExtensions::Apply(*_playerMissionsRepository->Get(playerId), gameState.Missions);
    GameStateExtensions::Apply(*_playerSubscriptionRepository->Get(playerId), gameState.Subscription);
}

} // namespace GameCore::Services
