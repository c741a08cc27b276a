/*
 * Gates, charges, draws and applies one spin of the wheel through the injected services. The four
 * steps do not call each other, so the caller runs them in order: CanSpin, PaySpin, GetSpinResult,
 * ApplySpinResult. Drawing a prize neither charges the player nor grants anything.
 */
#include "Core/Orvel.Core.TopLevel/Services/SpinWheelService.h"

#include "Core/Common.Utils/ListExtensions.h"

#include <vector>

namespace Orvel::Core::TopLevel::Services {

bool SpinWheelService::CanSpin(const std::string& playerId, State::Data::Currency currency) {
    switch (currency) {
    case State::Data::Currency::Ads:
        return true;
    case State::Data::Currency::Gems:
        return _playerStateValidator->HaveEnoughGems(playerId, _gameConfig->WheelGemsCost());
    default:
        return false;
    }
}

void SpinWheelService::PaySpin(const std::string& playerId, State::Data::Currency currency) {
    // A spin paid with Ads costs nothing here, and other currencies pass through without a charge,
    // since CanSpin refuses them.
    if (currency == State::Data::Currency::Gems) {
        _playerStateService->SpendGems(playerId, _gameConfig->WheelGemsCost());
    }
}

std::shared_ptr<Config::WheelConfigItem> SpinWheelService::GetSpinResult() {
    // Picked from a copy: the table's live view hands out its items by value.
    const auto view = _wheelConfig->GetAll();
    const std::vector<std::shared_ptr<Config::WheelConfigItem>> items(view.begin(), view.end());
    return Common::Utils::ListExtensions::Random(items);
}

void SpinWheelService::ApplySpinResult(const std::string& playerId, const Config::WheelConfigItem& result) {
    _bonusApplierService->Apply(playerId, result.Type(), result.Duration(), result.Power());
}

} // namespace Orvel::Core::TopLevel::Services
