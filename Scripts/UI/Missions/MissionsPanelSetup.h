/*
 * Declares the panel that owns the mission view models and the connector subscriptions, while the
 * item views stand in the scene under the container. The shared key is the mission id, which links
 * a statistic to its mission.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/OrderedMap.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Scripts/GameCore/Connectors/MissionsConnector.h"
#include "Scripts/GameCore/Data/AddMissionData.h"
#include "Scripts/GameCore/Data/AddStatsData.h"
#include "Scripts/UI/Missions/MissionView.h"
#include "Scripts/UI/Missions/MissionViewModel.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"

#include <memory>
#include <string>

namespace UI::Missions {

// The missions tab: one item per mission not yet collected, following its statistic; collecting
// removes the item at once, without waiting for the backend.
class MissionsPanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::MissionsConnector>;

    struct Parts {
        // Copied once for each mission; the copies become children of container.
        Platform::Engine::Template<MissionView> missionPrefab;
        Platform::Engine::Ref<Platform::Engine::GameObject> container;
    };

    explicit MissionsPanelSetup(Parts parts);

    // Meant to be called once: another call adds a second pair of handlers to the carrier without
    // ending the first.
    void Setup(std::shared_ptr<GameCore::Connectors::MissionsConnector> missionsConnector);

    // Both handlers point at this object, and the connector is shared and may outlive it, so the
    // subscriptions have to end here.
    void OnRelease() override { _subscriptions.Dispose(); }

private:
    void OnAddMission(const GameCore::Data::AddMissionData& data);
    void OnAddStats(const GameCore::Data::AddStatsData& data);

    Platform::Engine::Template<MissionView> _missionPrefab;
    Platform::Engine::Ref<Platform::Engine::GameObject> _container;
    std::shared_ptr<GameCore::Connectors::MissionsConnector> _missionsConnector;
    // By mission id. Collecting destroys the item but leaves its entry, so a late statistic still
    // finds a view model.
    Common::Utils::OrderedMap<std::string, std::shared_ptr<MissionViewModel>> _missions;
    ::Utils::MVVM::DisposableCarrier _subscriptions;
};

} // namespace UI::Missions
