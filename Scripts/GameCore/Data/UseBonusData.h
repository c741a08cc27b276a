#pragma once

#include "Core/Orvel.Core.State/Data/BoostType.h"
#include "Scripts/GameCore/CoreNamespaces.h"

namespace GameCore::Data {

// A bonus that took effect; Value is the money shown for a Money bonus, else 0.
class UseBonusData final {
public:
    UseBonusData(StateData::BoostType boostType, double value) : _boostType(boostType), _value(value) {}

    StateData::BoostType BoostType() const { return _boostType; }
    double Value() const { return _value; }

    bool operator==(const UseBonusData&) const = default;

private:
    StateData::BoostType _boostType;
    double _value;
};

} // namespace GameCore::Data
