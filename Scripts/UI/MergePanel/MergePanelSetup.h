#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Orvel.Core.State/Enums/MinerSource.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Template.h"
#include "Platform/UI/ParticleBurst.h"
#include "Scripts/GameCore/Connectors/MinerFieldConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Data/AddMinerData.h"
#include "Scripts/GameCore/Data/OrvelsData.h"
#include "Scripts/GameCore/Data/RelocateData.h"
#include "Scripts/GameCore/Data/RemoveMinerData.h"
#include "Scripts/GameCore/Data/SwapMinersData.h"
#include "Scripts/UI/MergePanel/CellView.h"
#include "Scripts/UI/MergePanel/CellViewModel.h"
#include "Scripts/UI/MergePanel/MergePanelView.h"
#include "Scripts/UI/MergePanel/MergePanelViewModel.h"
#include "Scripts/UI/MergePanel/MinerView.h"
#include "Scripts/UI/MergePanel/MinerViewModel.h"
#include "Scripts/UI/Utils/DragHelper.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::MergePanel {

// The merge field's screen area: builds the cells on each new geometry, shows the miners that
// arrive, merge, swap and leave as the field connector reports them, and hands drops back to it.
// It never changes the field itself: a refused drop puts the miner back in its cell.
class MergePanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies =
        Common::DI::Inject<GameCore::Connectors::MinerFieldConnector, GameCore::Connectors::PopupsConnector,
                           Utils::IResourceHelper, Utils::GameplayViewStorage, Utils::DragHelper>;

    struct Parts {
        Platform::Engine::Ref<MergePanelView> mergePanelView;
        // The layer above the field in which arriving boxes fly.
        Platform::Engine::Ref<Platform::Engine::RectTransform> animationContainer;
        // Where boxes fly from: the blue box.
        Platform::Engine::Ref<Platform::Engine::RectTransform> boxTransform;
        Platform::Engine::Ref<Platform::Engine::GameObject> effectsContainer;
        Platform::Engine::Template<Platform::UI::ParticleBurst> dustEffect;
        Platform::Engine::Template<Platform::UI::ParticleBurst> coinEffect;
    };

    explicit MergePanelSetup(Parts parts);

    void Setup(std::shared_ptr<GameCore::Connectors::MinerFieldConnector> minerFieldConnector,
               std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
               std::shared_ptr<Utils::IResourceHelper> resourceHelper,
               std::shared_ptr<Utils::GameplayViewStorage> gameplayViewStorage,
               std::shared_ptr<Utils::DragHelper> dragHelper);

    const std::shared_ptr<MergePanelViewModel>& PanelViewModel() const { return _mergePanelViewModel; }
    // The slot of a shown miner, by miner id; none when the field does not show it.
    std::optional<std::int32_t> SlotOf(const std::string& minerId) const;
    bool IsAnimating(std::int32_t slot) const;

private:
    using MinerPtr = std::shared_ptr<MinerViewModel>;
    using CellPtr = std::shared_ptr<CellViewModel>;
    using MinerSource = Orvel::Core::State::Enums::MinerSource;

    void OnResize(const GameCore::Data::RelocateData& data);
    void AddCell(std::int32_t id);
    void UpdateCells(std::int32_t powered);

    void OnAddMiner(const GameCore::Data::AddMinerData& data);
    void AddMiner(const std::string& id, std::int32_t level, std::int32_t slot, bool isMaxLevel, MinerSource source);
    void AnimateNewBox(const GameCore::Data::AddMinerData& data, Platform::Engine::RectTransform& from);
    void ShowDustParticles(MinerView& minerView);
    void UnlockAfter(MinerPtr miner, float seconds);
    void OnOrvels(const GameCore::Data::OrvelsData& data);
    struct PendingMerge;
    void Flip(PendingMerge& merge);
    void FlipMergeShowing(const std::string& id);
    void OnSwapMiners(const GameCore::Data::SwapMinersData& data);
    void OnRemoveMiner(const GameCore::Data::RemoveMinerData& data);
    void RemoveMiner(const std::string& id);

    void OnDrag(const MinerView& minerView);
    void OnStartDrag();
    void OnEndDrag();
    void OnDragging(const bool& value);
    void OnDrop(const CellView& cellView);

    const CellPtr& CellAt(std::int32_t slot) const;
    MinerPtr MinerAt(std::int32_t slot) const;
    void ReleaseAnimating(const CellPtr& cell);
    void PlayEffect(const Platform::Engine::Template<Platform::UI::ParticleBurst>& effect,
                    Platform::Engine::Vec3 position, float lifetime);

    Platform::Engine::Ref<MergePanelView> _mergePanelView;
    Platform::Engine::Ref<Platform::Engine::RectTransform> _animationContainer;
    Platform::Engine::Ref<Platform::Engine::RectTransform> _boxTransform;
    Platform::Engine::Ref<Platform::Engine::GameObject> _effectsContainer;
    Platform::Engine::Template<Platform::UI::ParticleBurst> _dustEffect;
    Platform::Engine::Template<Platform::UI::ParticleBurst> _coinEffect;

    std::shared_ptr<GameCore::Connectors::MinerFieldConnector> _minerFieldConnector;
    std::shared_ptr<GameCore::Connectors::PopupsConnector> _popupsConnector;
    std::shared_ptr<Utils::IResourceHelper> _resourceHelper;
    std::shared_ptr<Utils::GameplayViewStorage> _gameplayViewStorage;
    std::shared_ptr<Utils::DragHelper> _dragHelper;

    std::shared_ptr<MergePanelViewModel> _mergePanelViewModel;
    std::vector<CellPtr> _cells;
    std::vector<MinerPtr> _miners;
    // By identity of the shown view models, which _miners keeps alive.
    Common::Utils::OrderedMap<const MinerViewModel*, std::int32_t> _slotsByMiners;
    ::Utils::Reactive::ReactiveProperty<bool> _isDragging;
    std::vector<CellPtr> _highlightedCells;
    // A cell may appear more than once; each release takes out one occurrence.
    std::vector<CellPtr> _animatingCells;
    // Merges whose target still shows under its old id, waiting for their flip.
    std::vector<std::shared_ptr<PendingMerge>> _pendingMerges;
};

} // namespace UI::MergePanel
