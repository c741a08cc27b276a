#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::State::Data {

// One held bonus: its kind, the tick it ends and its power.
class Bonus : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    BoostType Type() const { return _type; }
    std::int64_t ActiveTill() const { return _activeTill; }
    std::int32_t Power() const { return _power; }

protected:
    Bonus(std::string id, BoostType type) : _id(std::move(id)), _type(type) {}

    std::string _id;
    BoostType _type;
    // A new record ends at tick 0 and has power 0 until the setters run, so set both before use.
    std::int64_t _activeTill = 0;
    std::int32_t _power = 0;
};

// Counts every change to bonus records and held lists, so that a summary of what a player holds
// is made again only after one (see Utils::BonusHelper).
class BonusChanges final {
public:
    static void Count() noexcept { ++_revision; }
    static std::uint64_t Revision() noexcept { return _revision; }

private:
    static inline std::uint64_t _revision = 1;
};

class ModifiableBonus final : public Bonus {
public:
    ModifiableBonus(std::string id, BoostType type) : Bonus(std::move(id), type) {}

    void SetActiveTill(std::int64_t value) {
        _activeTill = value;
        BonusChanges::Count();
    }
    void SetPower(std::int32_t value) {
        _power = value;
        BonusChanges::Count();
    }
};

} // namespace Orvel::Core::State::Data
