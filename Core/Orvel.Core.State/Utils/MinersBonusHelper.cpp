/*
 * Finds the largest miner bonus by going from each miner id to its config item.
 */
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"

namespace Orvel::Core::State::Utils {

double MinersBonusHelper::GetMinersBonus(const std::string& playerId) const {
    auto miners = _playerMinersRepository->Get(playerId);
    bool any = false;
    double best = 0.0;
    for (const std::string& minerId : miners->Miners().GetContent()) {
        double bonus = _minerConfig->Get(_minerRepository->Get(minerId)->ConfigId())->Bonus();
        // The flag lets the first bonus in even when it is negative: a lone -0.5 returns -0.5, not
        // 0.
        if (!any || bonus > best) {
            best = bonus;
            any = true;
        }
    }
    return best;
}

} // namespace Orvel::Core::State::Utils
