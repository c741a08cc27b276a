/*
 * Declares a thin executor for claiming a free gem. Eligibility and granting both belong to the
 * same service, so a change to the claim rules does not touch this class. CanExecute should
 * succeed before Execute is called, as Execute does not ask again.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerAction.h"
#include "Core/Orvel.Core.Commands/Services/FreeGemService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

// The using declarations keep base overloads visible that the overrides would otherwise hide.
class GetFreeGemPlayerActionExecutor final : public Base::PlayerActionExecutor<GetFreeGemPlayerAction> {
public:
    using Base::PlayerActionExecutor<GetFreeGemPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<GetFreeGemPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<Commands::Services::FreeGemService>;
    explicit GetFreeGemPlayerActionExecutor(std::shared_ptr<Commands::Services::FreeGemService> freeGemService)
        : _freeGemService(std::move(freeGemService)) {}

protected:
    bool CanExecute(const GetFreeGemPlayerAction& playerAction) override;
    void Execute(const GetFreeGemPlayerAction& playerAction) override;

private:
    std::shared_ptr<Commands::Services::FreeGemService> _freeGemService;
};

} // namespace Orvel::Core::PlayerActions::Actions
