#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Orvel.Core.State/Data/Bonus.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::State::Data {

// A player's held bonus ids, in taking order, as a list that counts its changes (BonusChanges).
class HeldBonusIds final {
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    const std::vector<std::string>& Ids() const { return _ids; }
    operator const std::vector<std::string>&() const { return _ids; }

    std::size_t size() const { return _ids.size(); }
    bool empty() const { return _ids.empty(); }
    const std::string& operator[](std::size_t index) const { return _ids[index]; }
    const std::string& at(std::size_t index) const { return _ids.at(index); }
    const std::string& front() const { return _ids.front(); }
    const std::string& back() const { return _ids.back(); }
    const_iterator begin() const { return _ids.begin(); }
    const_iterator end() const { return _ids.end(); }

    void push_back(std::string id) {
        _ids.push_back(std::move(id));
        BonusChanges::Count();
    }
    const_iterator erase(const_iterator at) {
        BonusChanges::Count();
        return _ids.erase(at);
    }
    void clear() {
        _ids.clear();
        BonusChanges::Count();
    }

    friend bool operator==(const HeldBonusIds& a, const std::vector<std::string>& b) { return a._ids == b; }

private:
    std::vector<std::string> _ids;
};

// What a player holds, summed up from the held records as they stood at a revision of
// BonusChanges: per kind, the sum of the powers (and whether a running sum left the 32-bit
// range, which a power query reports), and the earliest end of any held bonus.
struct HeldBonusSummary {
    struct Kind {
        BoostType type;
        std::int64_t power = 0;
        bool overflowed = false;
    };
    std::uint64_t revision = 0;
    std::vector<Kind> kinds;
    std::int64_t earliestEnd = std::numeric_limits<std::int64_t>::max();

    const Kind* Find(BoostType type) const {
        for (const Kind& kind : kinds) {
            if (kind.type == type) {
                return &kind;
            }
        }
        return nullptr;
    }
};

// The ids of the bonus records the player holds, in taking order; one kind may be held twice.
class PlayerBonuses : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    const std::vector<std::string>& Bonuses() const { return _bonuses.Ids(); }

    // Kept by Utils::BonusHelper, which makes it again when BonusChanges moved on.
    HeldBonusSummary& Summary() const { return _summary; }

protected:
    explicit PlayerBonuses(std::string id) : _id(std::move(id)) {}

    std::string _id;
    HeldBonusIds _bonuses;
    mutable HeldBonusSummary _summary;
};

class ModifiablePlayerBonuses final : public PlayerBonuses {
public:
    explicit ModifiablePlayerBonuses(std::string id) : PlayerBonuses(std::move(id)) {}

    using PlayerBonuses::Bonuses;
    HeldBonusIds& Bonuses() { return _bonuses; }
};

} // namespace Orvel::Core::State::Data
