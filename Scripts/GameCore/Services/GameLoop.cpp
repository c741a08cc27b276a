#include "Scripts/GameCore/Services/GameLoop.h"

#include "Platform/Engine/Runtime.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Services/SessionToken.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace GameCore::Services {

void GameLoop::Init() {
    const std::string token = SessionToken(*_sessionData);
    const auto gameState = _sessionData->GameState();
    if (!gameState) {
        throw std::logic_error("The session has no loaded state");
    }
    // A part the backend left out counts as its defaults, as it does when the state is applied.
    const std::int32_t level = gameState->Slots ? gameState->Slots->Level : 0;
    const double money = gameState->Player ? gameState->Player->Money : 0.0;

    _createPlayerService->CreatePlayer(token);
    _createPlayerService->SetupPlayer(token, level);
    _gameStateApplier->Apply(*gameState, token);
    _flyingBonuses->Reset();
    _eventDispatcherService->Dispatch(Events::InitGameEvent(token, money != 0.0));
    if (money == 0.0) {
        _sessionData->SetWorking(true);
    }
}

void GameLoop::Update() { Update(Platform::Engine::Time().DeltaTime()); }

void GameLoop::Update(float deltaTime) {
    _timerService->Tick(deltaTime);
    if (!_sessionData->Working()) {
        return;
    }
    FrameCommands& commands = FrameCommandsFor(SessionToken(*_sessionData));
    if (commands.checkBonusesProcessor == nullptr) {
        commands.checkBonusesProcessor = &_gameCommandService->Get(commands.checkBonuses);
    }
    commands.checkBonusesProcessor->Process(commands.checkBonuses);
    if (commands.calculateProcessor == nullptr) {
        commands.calculateProcessor = &_gameCommandService->Get(commands.calculate);
    }
    commands.calculateProcessor->Process(commands.calculate);
}

// Commands are immutable, so one pair serves every frame of a session: a command copies its
// token, which is too long for a short string, so a new pair a frame would allocate every frame.
GameLoop::FrameCommands& GameLoop::FrameCommandsFor(const std::string& token) {
    if (!_frameCommands || _frameCommands->checkBonuses.Player() != token) {
        _frameCommands.emplace(FrameCommands{GameCommands::CheckBonusesGameCommand(token),
                                             GameCommands::CalculateGameCommand(token, 0)});
    }
    return *_frameCommands;
}

} // namespace GameCore::Services
