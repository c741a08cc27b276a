/*
 * Records which miner stands in which slot and announces each change to the view. Adding a cell
 * also adds an empty miner entry, so one slot number serves both lists. Changes to the record are
 * made before their event fires, so a listener that reads it sees the new state.
 */
#include "Scripts/UI/MergePanel/MergePanelViewModel.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace UI::MergePanel {

std::size_t MergePanelViewModel::CheckedSlot(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _miners.size()) {
        throw std::out_of_range("No cell at slot " + std::to_string(slot));
    }
    return static_cast<std::size_t>(slot);
}

void MergePanelViewModel::AddCell(std::shared_ptr<CellViewModel> cell) {
    _cells.Add(std::move(cell));
    _miners.emplace_back();
}

void MergePanelViewModel::AddMiner(const MinerPtr& miner, int slot) {
    const std::size_t at = CheckedSlot(slot);
    _miners[at] = miner;
    _minerAddedEvent.Trigger(miner, slot);
    // Being powered belongs to the cell; a miner takes it over from the slot it lands in.
    miner->SetPowered(_cells[slot]->Powered().Value());
}

void MergePanelViewModel::MoveMiner(const MinerPtr& miner, int slot) {
    const std::size_t at = CheckedSlot(slot);
    _miners[at] = miner;
    if (miner != nullptr) {
        _minerMovedEvent.Trigger(miner, slot);
        miner->SetPowered(_cells[slot]->Powered().Value());
    }
    _cells[slot]->SetFilled(miner != nullptr);
}

void MergePanelViewModel::SwapMiners(int slot1, int slot2) {
    // Both miners are copied out first, because the first move overwrites slot2. With A in slot 0
    // and slot 1 empty, A goes to 1 and the empty pointer then clears 0.
    MinerPtr a = _miners[CheckedSlot(slot1)];
    MinerPtr b = _miners[CheckedSlot(slot2)];
    MoveMiner(a, slot2);
    MoveMiner(b, slot1);
}

// The record is left alone: the miner still owns its slot, and just its view has to return.
void MergePanelViewModel::ResetMiner(const MinerPtr& miner, int slot) { _minerResetEvent.Trigger(miner, slot); }

void MergePanelViewModel::RemoveMiner(const MinerPtr& miner, int slot) {
    const std::size_t at = CheckedSlot(slot);
    _miners[at] = nullptr;
    _cells[slot]->SetFilled(false);
    _minerRemovedEvent.Trigger(miner);
}

} // namespace UI::MergePanel
