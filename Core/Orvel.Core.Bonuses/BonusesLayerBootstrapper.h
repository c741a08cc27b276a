#pragma once

#include "Core/Common.DI/Bootstrapper.h"

// This layer's bootstrapper sits one namespace level deeper than its siblings'.
namespace Core::Orvel::Core::Bonuses {

// The bonus layer: the eleven appliers (in this order) and their registry.
class BonusesLayerBootstrapper final : public ::Common::DI::Bootstrapper {
public:
    BonusesLayerBootstrapper() = default;

protected:
    void Bootstrap() override;
};

} // namespace Core::Orvel::Core::Bonuses
