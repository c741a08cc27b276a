#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerActionExecutor.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

UseBonusPlayerActionExecutor::UseBonusPlayerActionExecutor(
    std::shared_ptr<Bonuses::Services::BonusApplierService> bonusApplierService,
    std::shared_ptr<State::Config::BonusConfig> bonusConfig)
    : _bonusApplierService(std::move(bonusApplierService)),
      _bonusConfig(std::move(bonusConfig)) {}

bool UseBonusPlayerActionExecutor::CanExecute(const UseBonusPlayerAction&) { return true; }

void UseBonusPlayerActionExecutor::Execute(const UseBonusPlayerAction& playerAction) {
    const auto item = _bonusConfig->Get(playerAction.Id());
    _bonusApplierService->Apply(playerAction.Player(), item->Type(), item->Duration(), item->Value());
}

} // namespace Orvel::Core::PlayerActions::Actions
