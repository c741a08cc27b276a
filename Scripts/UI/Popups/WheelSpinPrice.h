/*
 * Writes the configured gem cost of a spin into a single text when Setup receives the
 * configuration.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Text.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::Popups {

// The gem price of a wheel spin, written on the wheel popup's gem button from the configuration.
class WheelSpinPrice final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<Orvel::Core::State::Config::GameConfig>;

    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> price;
    };

    explicit WheelSpinPrice(Parts parts) : _price(std::move(parts.price)) {
        ::Utils::MVVM::RequiredParts("WheelSpinPrice")(_price, "price");
    }

    // The cost is read during this call and the configuration is not kept, so a later change of
    // the cost needs another Setup to show.
    void Setup(std::shared_ptr<Orvel::Core::State::Config::GameConfig> gameConfig) {
        // If the text or the configuration is missing, nothing is written and a present text keeps
        // its content.
        if (_price && gameConfig) {
            _price->SetText(std::to_string(gameConfig->WheelGemsCost()));
        }
    }

private:
    Platform::Engine::Ref<Platform::UI::Text> _price;
};

} // namespace UI::Popups
