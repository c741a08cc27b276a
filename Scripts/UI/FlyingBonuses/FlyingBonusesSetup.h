#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"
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

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace UI::FlyingBonuses {

// The flying bonuses of the main screen. Each bonus the connector announces spins and crosses the
// screen between the two edge markers; a tap hides it and uses it ("wallet" at once, any other
// after the bonus popup and a rewarded advertisement watched to the end). Whenever a bonus takes
// effect, whatever its cause, the most recently placed bonus still listed leaves the screen, and
// a money bonus shows its amount there for a few seconds.
//
// A view that leaves the screen is hidden and kept, and the next bonus flies in it, set back to
// how the template made it: a bonus every twenty seconds then builds no objects, subscriptions or
// bindings of its own.
class FlyingBonusesSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::BonusConnector,
                                                 GameCore::Connectors::PopupsConnector, Utils::IResourceHelper,
                                                 GameCore::Connectors::AdsConnector>;

    static constexpr float MoneyRewardSeconds = 3.0f;
    // Views kept for later bonuses at most; one that leaves beyond these is destroyed.
    static constexpr std::size_t MaxSpareViews = 4;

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
    // The views kept off screen for the bonuses to come.
    std::size_t SpareViews() const;

    void OnRelease() override { _subscriptions.Dispose(); }

private:
    // Where the template puts a fresh view within its parent.
    struct Placement {
        Platform::Engine::Vec2 anchorMin;
        Platform::Engine::Vec2 anchorMax;
        Platform::Engine::Vec2 pivot;
        Platform::Engine::Vec3 anchoredPosition;
        Platform::Engine::Vec2 sizeDelta;
        Platform::Engine::Vec3 scale;
        float rotation = 0.0f;
    };
    // A view made from the template, with the bonus it shows. A flight numbers one bonus's time in
    // the view (0 while the view is spare), so that a routine of a bonus gone finds the view taken.
    struct Slot {
        Platform::Engine::Ref<BonusView> view;
        std::string id;
        std::uint64_t flight = 0;
        Placement fresh;
        Platform::Tween::TweenPtr turn;
        Platform::Tween::TweenPtr move;
    };

    Slot& TakeSlot();
    Slot* SlotOf(const Platform::Engine::Ref<BonusView>& view);
    // The slot whose view still flies that flight, or nullptr.
    Slot* FlightSlot(const Platform::Engine::Ref<BonusView>& view, std::uint64_t flight);
    void Tap(const Platform::Engine::Ref<BonusView>& view);
    Platform::Tasks::Task<void> Rotate(Platform::Engine::Ref<BonusView> view, std::uint64_t flight);
    Platform::Tasks::Task<void> Move(Platform::Engine::Ref<BonusView> view, std::uint64_t flight,
                                     Configs::FlyingBonusData record);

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
    std::vector<Slot> _slots;
    // The icons of every kind of bonus, which each view has made ready: a kind that flies for the
    // first time then shows without its art being made in the middle of play.
    std::vector<Platform::UI::SpritePtr> _icons;
    std::uint64_t _lastFlight = 0;
    ::Utils::MVVM::DisposableCarrier _subscriptions;
};

} // namespace UI::FlyingBonuses
