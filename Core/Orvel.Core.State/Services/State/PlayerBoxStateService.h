#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Utils/Wrapping.h"

namespace Orvel::Core::State::Services::State {

// The box timer.
class PlayerBoxStateService final {
public:
    // Moves the unlock time back by the seconds (converted in single precision); it may end up in
    // the past. Returns the new unlock time.
    std::int64_t SpeedUp(const std::string& playerId, std::int32_t seconds) {
        auto box = _playerBoxRepository->Get(playerId);
        box->SetSpawnTime(Utils::WrapSubtract(box->SpawnTime(),
                                              _timeService->ConvertSeconds(static_cast<float>(seconds))));
        return box->SpawnTime();
    }

    std::int64_t SetUnlockTime(const std::string& playerId, std::int64_t time) {
        _playerBoxRepository->Get(playerId)->SetSpawnTime(time);
        return time;
    }

    using Dependencies = Common::DI::Inject<Repository::PlayerBoxRepository, Common::Utils::TimeService>;
    PlayerBoxStateService(std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository,
                          std::shared_ptr<Common::Utils::TimeService> timeService)
        : _playerBoxRepository(std::move(playerBoxRepository)), _timeService(std::move(timeService)) {}

private:
    std::shared_ptr<Repository::PlayerBoxRepository> _playerBoxRepository;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
};

} // namespace Orvel::Core::State::Services::State
