/*
 * Fills the missions tab from the connector's events. An added mission becomes a view model and a
 * bound item, a statistic reaches the view model with the same id, and a collect tap goes to the
 * connector before the item is destroyed. Setup must come first, because each collect handler
 * copies the connector from the field it sets.
 */
#include "Scripts/UI/Missions/MissionsPanelSetup.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Localization/Localization.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace UI::Missions {

MissionsPanelSetup::MissionsPanelSetup(Parts parts)
    : _missionPrefab(std::move(parts.missionPrefab)), _container(std::move(parts.container)) {
    ::Utils::MVVM::RequiredParts("MissionsPanelSetup")(_missionPrefab, "missionPrefab")(_container, "container");
}

void MissionsPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::MissionsConnector> missionsConnector) {
    _missionsConnector = std::move(missionsConnector);
    _subscriptions.Add(_missionsConnector->AddMissionEvent().Subscribe({this, &MissionsPanelSetup::OnAddMission}));
    _subscriptions.Add(_missionsConnector->AddStatsEvent().Subscribe({this, &MissionsPanelSetup::OnAddStats}));
}

void MissionsPanelSetup::OnAddMission(const GameCore::Data::AddMissionData& data) {
    // The key ends in the enumeration's number, so type 3 looks up mission_3; renumbering the
    // enumeration would change which text each mission gets.
    const std::string key = "mission_" + std::to_string(static_cast<std::int32_t>(data.Type()));
    // The order of the arguments matters to the localized texts: the count needed first, then the
    // level.
    std::string description = Platform::Localization::LocalizationTable::Shared().Localize(
        key, std::vector<std::string>{std::to_string(data.Value()), std::to_string(data.Level())});
    auto vm = std::make_shared<MissionViewModel>(data.Id(), std::move(description), data.Value());
    // Stored before the item is made, so that a statistic arriving from then on finds its mission.
    _missions.Set(data.Id(), vm);

    MissionView& view = _missionPrefab.Instantiate(*_container);
    view.Bind(vm);
    // A Ref and not a bare pointer, as the handler tests below whether the object is still there.
    Platform::Engine::Ref<Platform::Engine::GameObject> item(view.GetGameObject());
    ::Utils::MVVM::MVVMExtensions::AddTo(
        view.CollectEvent().Subscribe([connector = _missionsConnector, item](const std::string& id) {
            // A second tap before the end of the frame, when the item is really gone, sends nothing.
            auto* object = item.Get();
            if (object == nullptr || object->IsDestroyRequested()) {
                return;
            }
            connector->Collect(id);
            object->OwnerScene().OwnerRuntime().Destroy(*object);
        }),
        view);
}

void MissionsPanelSetup::OnAddStats(const GameCore::Data::AddStatsData& data) {
    // A statistic for an id that was never added is dropped.
    if (auto* mission = _missions.Find(data.Id()); mission != nullptr) {
        (*mission)->SetProgress(data.Value());
    }
}

} // namespace UI::Missions
