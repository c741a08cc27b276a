/*
 * Changes a player's money, gems and last-update stamp by fetching the player from the repository
 * on each call and writing through its setters, with no state kept between calls. Gem amounts go
 * through the wrapping helpers, while money is plain double arithmetic.
 */
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"

#include <cmath>
#include <limits>

#include "Core/Orvel.Core.State/Utils/Wrapping.h"

namespace Orvel::Core::State::Services::State {

double PlayerStateService::AddMoney(const std::string& playerId, double value) {
    auto player = _playerRepository->Get(playerId);
    player->SetMoney(player->Money() + value);
    return player->Money();
}

bool PlayerStateService::SetMoney(const std::string& playerId, double value) {
    auto player = _playerRepository->Get(playerId);
    // denorm_min is the smallest positive double, so only a difference of exactly zero counts as
    // unchanged; 100.0 against 100.5 is stored.
    if (std::fabs(player->Money() - value) < std::numeric_limits<double>::denorm_min()) {
        return false;
    }
    player->SetMoney(value);
    return true;
}

std::int32_t PlayerStateService::AddGems(const std::string& playerId, std::int32_t value) {
    auto player = _playerRepository->Get(playerId);
    player->SetGems(Utils::WrapAdd(player->Gems(), value));
    return player->Gems();
}

std::int32_t PlayerStateService::SpendGems(const std::string& playerId, std::int32_t value) {
    // Spending 30 adds -30, so the return value is the new gem total.
    return AddGems(playerId, Utils::WrapSubtract(0, value));
}

bool PlayerStateService::SetGems(const std::string& playerId, std::int32_t value) {
    auto player = _playerRepository->Get(playerId);
    if (player->Gems() == value) {
        return false;
    }
    player->SetGems(value);
    return true;
}

void PlayerStateService::SetLastUpdate(const std::string& playerId, std::int64_t value) {
    _playerRepository->Get(playerId)->SetLastUpdate(value);
}

} // namespace Orvel::Core::State::Services::State
