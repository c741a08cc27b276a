/*
 * Declares a thin executor for relocating a player. One service both judges and performs the move,
 * and the action contributes nothing but the player. Execute has no guard of its own, so it
 * depends on CanExecute having returned true beforehand.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerAction.h"
#include "Core/Orvel.Core.Commands/Services/RelocateService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

// The using declarations stop the overrides from hiding the base class's other CanExecute and
// Execute overloads.
class RelocatePlayerActionExecutor final : public Base::PlayerActionExecutor<RelocatePlayerAction> {
public:
    using Base::PlayerActionExecutor<RelocatePlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<RelocatePlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<Commands::Services::RelocateService>;
    explicit RelocatePlayerActionExecutor(std::shared_ptr<Commands::Services::RelocateService> relocateService)
        : _relocateService(std::move(relocateService)) {}

protected:
    bool CanExecute(const RelocatePlayerAction& playerAction) override;
    void Execute(const RelocatePlayerAction& playerAction) override;

private:
    std::shared_ptr<Commands::Services::RelocateService> _relocateService;
};

} // namespace Orvel::Core::PlayerActions::Actions
