#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/UI/MergePanel/CellViewModel.h"
#include "Scripts/UI/MergePanel/FieldSize.h"
#include "Scripts/UI/MergePanel/MinerViewModel.h"
#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"
#include "Scripts/Utils/Reactive/ReactiveList.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::MergePanel {

// The field as shown: its size, its cells in slot order and which miner stands in which slot.
// Slots passed in index the cells; one beyond them throws std::out_of_range.
class MergePanelViewModel final : public ::Utils::MVVM::ViewModel {
public:
    using MinerPtr = std::shared_ptr<MinerViewModel>;

    ::Utils::Reactive::IReactiveProperty<FieldSize>& Size() { return _size; }
    const ::Utils::Reactive::ReactiveList<std::shared_ptr<CellViewModel>>& Cells() const { return _cells; }
    ::Utils::Reactive::IReactiveProperty<int>& CellsCount() { return _cells; }
    // One entry per cell; empty where the slot is empty.
    const std::vector<MinerPtr>& Miners() const { return _miners; }
    ::Utils::Reactive::IReactiveSubscription<MinerPtr, int>& MinerAddedEvent() { return _minerAddedEvent; }
    ::Utils::Reactive::IReactiveSubscription<MinerPtr, int>& MinerMovedEvent() { return _minerMovedEvent; }
    ::Utils::Reactive::IReactiveSubscription<MinerPtr, int>& MinerResetEvent() { return _minerResetEvent; }
    ::Utils::Reactive::IReactiveSubscription<MinerPtr>& MinerRemovedEvent() { return _minerRemovedEvent; }

    void SetSize(std::int32_t width, std::int32_t height) { _size.Set(FieldSize(width, height)); }
    void AddCell(std::shared_ptr<CellViewModel> cell);
    void AddMiner(const MinerPtr& miner, int slot);
    // The miner may be empty: the slot is emptied.
    void MoveMiner(const MinerPtr& miner, int slot);
    void SwapMiners(int slot1, int slot2);
    // Puts the miner's view back at the origin of its cell.
    void ResetMiner(const MinerPtr& miner, int slot);
    void RemoveMiner(const MinerPtr& miner, int slot);

private:
    std::size_t CheckedSlot(int slot) const;

    ::Utils::Reactive::ReactiveProperty<FieldSize> _size;
    ::Utils::Reactive::ReactiveList<std::shared_ptr<CellViewModel>> _cells;
    std::vector<MinerPtr> _miners;
    ::Utils::Reactive::ReactiveEvent<MinerPtr, int> _minerAddedEvent;
    ::Utils::Reactive::ReactiveEvent<MinerPtr, int> _minerMovedEvent;
    ::Utils::Reactive::ReactiveEvent<MinerPtr, int> _minerResetEvent;
    ::Utils::Reactive::ReactiveEvent<MinerPtr> _minerRemovedEvent;
};

} // namespace UI::MergePanel
