/*
 * Answers both questions by walking the ids in the player's bonus list and looking each one up in
 * the bonus repository; the first match settles whether a kind is active, while its power needs
 * the whole list.
 */
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

#include <limits>
#include <stdexcept>

namespace Orvel::Core::State::Utils {

bool BonusHelper::IsBonusActive(const std::string& playerId, Data::BoostType boostType) const {
    auto bonuses = _playerBonusesRepository->Get(playerId);
    for (const std::string& id : bonuses->Bonuses()) {
        if (_bonusRepository->Get(id)->Type() == boostType) {
            return true;
        }
    }
    return false;
}

std::int32_t BonusHelper::GetBonusPower(const std::string& playerId, Data::BoostType boostType) const {
    auto bonuses = _playerBonusesRepository->Get(playerId);
    std::int64_t power = 0;
    for (const std::string& id : bonuses->Bonuses()) {
        auto bonus = _bonusRepository->Get(id);
        if (bonus->Type() == boostType) {
            power += bonus->Power();
            // The 64-bit sum is tested after each addition, so it throws as soon as it leaves the
            // range, even if a later negative power would bring it back: 2147483647 plus 1 throws.
            if (power > std::numeric_limits<std::int32_t>::max() || power < std::numeric_limits<std::int32_t>::min()) {
                throw std::overflow_error("Arithmetic operation resulted in an overflow.");
            }
        }
    }
    return static_cast<std::int32_t>(power);
}

} // namespace Orvel::Core::State::Utils
