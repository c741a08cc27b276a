#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/FlyingBonuses.h"
#include "Scripts/GameCore/Services/GameStateApplier.h"
#include "Scripts/GameCore/Services/TimerService.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace GameCore::Services {

// Starts play from the session's loaded state and advances the game once per rendered frame.
//
// Init: the player is created under the session token and set up at the loaded location level,
// the loaded state is applied, the flying-bonus countdown starts, and InitGameEvent tells whether
// the loaded money was other than zero (the offline income comes first then). With zero money the
// simulation works at once; otherwise the working flag waits for the offline-income answer or
// the main tab.
//
// Update: the frame clock ticks on every frame; only while the session's working flag is set do
// expired bonuses end and income get credited.
class GameLoop final {
public:
    // Once, when the gameplay scene wakes. A session without a token or a loaded state throws
    // std::logic_error before anything is created.
    void Init();
    // Once per rendered frame, with the frame's elapsed seconds as the engine reports them.
    void Update();
    // The same with the elapsed seconds given (headless runs and tests).
    void Update(float deltaTime);

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        CommandServices::CreatePlayerService,
        CommandServices::GameCommandService,
        TimerService,
        FlyingBonuses,
        GameStateApplier,
        StateServices::EventDispatcherService>;
    GameLoop(std::shared_ptr<Preloader::SessionData> sessionData,
             std::shared_ptr<CommandServices::CreatePlayerService> createPlayerService,
             std::shared_ptr<CommandServices::GameCommandService> gameCommandService,
             std::shared_ptr<TimerService> timerService,
             std::shared_ptr<FlyingBonuses> flyingBonuses,
             std::shared_ptr<GameStateApplier> gameStateApplier,
             std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _sessionData(std::move(sessionData)),
          _createPlayerService(std::move(createPlayerService)),
          _gameCommandService(std::move(gameCommandService)),
          _timerService(std::move(timerService)),
          _flyingBonuses(std::move(flyingBonuses)),
          _gameStateApplier(std::move(gameStateApplier)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

private:
    struct FrameCommands {
        GameCommands::CheckBonusesGameCommand checkBonuses;
        GameCommands::CalculateGameCommand calculate;
        // The processors that take them, found at their first use: the service's list is fixed,
        // and finding one tests the command against each processor before it.
        Orvel::Core::Commands::Base::IGameCommandProcessor* checkBonusesProcessor = nullptr;
        Orvel::Core::Commands::Base::IGameCommandProcessor* calculateProcessor = nullptr;
    };
    FrameCommands& FrameCommandsFor(const std::string& token);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<CommandServices::CreatePlayerService> _createPlayerService;
    std::shared_ptr<CommandServices::GameCommandService> _gameCommandService;
    std::shared_ptr<TimerService> _timerService;
    std::shared_ptr<FlyingBonuses> _flyingBonuses;
    std::shared_ptr<GameStateApplier> _gameStateApplier;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::optional<FrameCommands> _frameCommands;
};

} // namespace GameCore::Services
