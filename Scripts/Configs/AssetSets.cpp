/*
 * Finds a bonus by scanning the list; the returned pointer holds only while that list is
 * unchanged.
 */
#include "Scripts/Configs/AssetSets.h"

namespace Configs {

const FlyingBonusData* SetOfFlyingBonuses::operator[](const std::string& id) const {
    for (const auto& bonus : FlyingBonuses) {
        if (bonus.Id == id) {
            return &bonus;
        }
    }
    return nullptr;
}

} // namespace Configs
