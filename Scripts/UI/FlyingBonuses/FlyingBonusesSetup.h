#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/BonusConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Data/AddBonusData.h"
#include "Scripts/GameCore/Data/UseBonusData.h"
#include "Scripts/UI/FlyingBonuses/BonusView.h"
#include "Scripts/UI/FlyingBonuses/MoneyBonusRewardView.h"
#include "Scripts/UI/Utils/FlyingBonusPanelMarker.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::FlyingBonuses {

// The flying bonuses of the main screen. Each bonus the connector announces spins and crosses the
// screen between the two edge markers; a tap hides it and uses it ("wallet" at once, any other
// after the bonus popup and a rewarded advertisement watched to the end). Whenever a bonus takes
// effect, whatever its cause, the most recently placed bonus still listed leaves the screen, and
// a money bonus shows its amount there for a few seconds.
class FlyingBonusesSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::BonusConnector,
                                                 GameCore::Connectors::PopupsConnector, Utils::IResourceHelper,
                                                 GameCore::Connectors::AdsConnector>;

    static constexpr float MoneyRewardSeconds = 3.0f;

    // The editor-set parts.
    struct Parts {
        Platform::Engine::Template<BonusView> bonusPrefab;
        Platform::Engine::Ref<Platform::Engine::GameObject> container;
        Platform::Engine::Template<MoneyBonusRewardView> moneyBonusRewardPrefab;
        Platform::Engine::Ref<Utils::FlyingBonusPanelMarker> leftMarker;
        Platform::Engine::Ref<Utils::FlyingBonusPanelMarker> rightMarker;
    };

    explicit FlyingBonusesSetup(Parts parts);

    void Setup(std::shared_ptr<GameCore::Connectors::BonusConnector> bonusConnector,
               std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
               std::shared_ptr<Utils::IResourceHelper> resourceHelper,
               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector);

    // An id the flying-bonus asset set does not hold is skipped with a logged error.
    void AddBonus(const GameCore::Data::AddBonusData& data);
    void UseBonus(const GameCore::Data::UseBonusData& data);
    void TryToUseBonus(const std::string& id);
    // Nothing for a view no longer listed.
    void RemoveBonus(const Platform::Engine::Ref<BonusView>& view);

    // The flying bonuses listed, oldest first.
    const std::vector<Platform::Engine::Ref<BonusView>>& Bonuses() const { return _bonuses; }

    void OnRelease() override { _subscriptions.Dispose(); }

private:
    Platform::Tasks::Task<void> Rotate(Platform::Engine::Ref<BonusView> view);
    Platform::Tasks::Task<void> Move(Platform::Engine::Ref<BonusView> view, Configs::FlyingBonusData record);
    bool IsListed(const Platform::Engine::Ref<BonusView>& view) const;

    Platform::Engine::Template<BonusView> _bonusPrefab;
    Platform::Engine::Ref<Platform::Engine::GameObject> _container;
    Platform::Engine::Template<MoneyBonusRewardView> _moneyBonusRewardPrefab;
    Platform::Engine::Ref<Utils::FlyingBonusPanelMarker> _leftMarker;
    Platform::Engine::Ref<Utils::FlyingBonusPanelMarker> _rightMarker;
    std::shared_ptr<GameCore::Connectors::BonusConnector> _bonusConnector;
    std::shared_ptr<GameCore::Connectors::PopupsConnector> _popupsConnector;
    std::shared_ptr<Utils::IResourceHelper> _resourceHelper;
    std::shared_ptr<GameCore::Connectors::AdsConnector> _adsConnector;
    std::vector<Platform::Engine::Ref<BonusView>> _bonuses;
    ::Utils::MVVM::DisposableCarrier _subscriptions;
};

} // namespace UI::FlyingBonuses
