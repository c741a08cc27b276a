/*
 * Mirrors the panel's view model on screen: cell views fill a grid in slot order, and each miner
 * view is a child of the cell it stands in. BindInner ties size, cell count and the four miner
 * events to handlers here. Cell views are found by slot index, miner views by miner id, so an id
 * must stay the same while its view exists.
 */
#include "Scripts/UI/MergePanel/MergePanelView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Engine/Runtime.h"
#include "Scripts/UI/MergePanel/SizeHelper.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::MergePanel {

MergePanelView::MergePanelView(Parts parts)
    : _rectTransform(parts.rectTransform), _grid(parts.grid), _cellTemplate(std::move(parts.cellTemplate)),
      _minerTemplate(std::move(parts.minerTemplate)) {
    const ::Utils::MVVM::RequiredParts required("MergePanelView");
    required(_rectTransform, "rectTransform")(_grid, "grid")(_cellTemplate, "cellTemplate")(_minerTemplate, "minerTemplate");
}

void MergePanelView::BindInner(const std::shared_ptr<MergePanelViewModel>& vm) {
    Add(vm->Size().Bind({this, &MergePanelView::UpdateGrid}));
    Add(vm->CellsCount().Bind({this, &MergePanelView::Resize}));
    Add(vm->MinerAddedEvent().Subscribe({this, &MergePanelView::AddMiner}));
    Add(vm->MinerMovedEvent().Subscribe({this, &MergePanelView::MoveMiner}));
    Add(vm->MinerResetEvent().Subscribe({this, &MergePanelView::ResetMiner}));
    Add(vm->MinerRemovedEvent().Subscribe({this, &MergePanelView::RemoveMiner}));
}

void MergePanelView::UpdateGrid(const FieldSize& size) {
    // The cells of a row that the field lost (an extra-row bonus that ended) stay, miners and
    // all: the grid makes room for every cell it holds, so none reaches out of the field.
    FieldSize fitted = size;
    // A width of zero would divide by zero below, so the height is then left as given.
    if (size.Width > 0) {
        const auto count = static_cast<std::int32_t>(_cells.size());
        // Rounds up to whole rows: 12 cells at width 5 give (12 + 4) / 5 = 3, so a height of 2
        // becomes 3.
        fitted.Height = std::max(size.Height, (count + size.Width - 1) / size.Width);
    }
    const float cell = SizeHelper::CalculateCellSize(*_grid, _rectTransform->LocalRect(), fitted);
    _grid->SetCellSize({cell, cell});
    _grid->SetConstraint(Platform::UI::GridConstraint::FixedColumnCount);
    _grid->SetConstraintCount(size.Width);
    for (const auto& [id, view] : _miners) {
        view->ViewModel()->SetSize(_grid->CellSize().x);
    }
}

void MergePanelView::Resize(const int& count) {
    // Starts at the cells already built, so a repeated or smaller count creates nothing and
    // removes nothing.
    for (int index = static_cast<int>(_cells.size()); index < count; ++index) {
        CellView& cell = _cellTemplate.Instantiate(_grid->GetGameObject());
        cell.Bind(ViewModel()->Cells()[index]);
        _cells.emplace_back(cell);
    }
    // The fitted height depends on how many cells exist, so the grid is laid out again after new
    // ones are added.
    if (ViewModel() && ViewModel()->Size().Value().Width > 0) {
        UpdateGrid(ViewModel()->Size().Value());
    }
}

void MergePanelView::AddMiner(const MinerPtr& vm, const int& slot) {
    vm->SetSize(_grid->CellSize().x);
    MinerView& miner = _minerTemplate.Instantiate(CellAt(slot).GetGameObject());
    miner.Bind(vm);
    _miners.Add(vm->Id(), Platform::Engine::Ref<MinerView>(miner));
}

void MergePanelView::MoveMiner(const MinerPtr& vm, const int& slot) {
    MinerView& miner = MinerOf(*vm);
    miner.GetGameObject().SetParent(&CellAt(slot).GetGameObject(), true);
    // Brings the miner to its cell's origin, wherever a drag had left it.
    miner.Rect().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void MergePanelView::ResetMiner(const MinerPtr& vm, const int& slot) { MoveMiner(vm, slot); }

void MergePanelView::RemoveMiner(const MinerPtr& vm) {
    // The view is looked up before its entry goes, as the id no longer leads to it afterwards.
    MinerView& miner = MinerOf(*vm);
    _miners.Remove(vm->Id());
    Platform::Engine::Destroy(miner.GetGameObject());
}

Platform::Engine::Ref<CellView> MergePanelView::GetCell(const CellViewModel& cell) const {
    // The cell's id serves as its slot, so ids must match the order in which cells were added.
    return Platform::Engine::Ref<CellView>(CellAt(cell.Id()));
}

Platform::Engine::Ref<MinerView> MergePanelView::GetMiner(const MinerViewModel& miner) const {
    return Platform::Engine::Ref<MinerView>(MinerOf(miner));
}

CellView& MergePanelView::CellAt(int slot) const {
    // With 20 cells, slots 0 to 19 pass; -1 and 20 throw.
    if (slot < 0 || static_cast<std::size_t>(slot) >= _cells.size()) {
        throw std::out_of_range("No cell view at slot " + std::to_string(slot));
    }
    return *_cells[static_cast<std::size_t>(slot)];
}

MinerView& MergePanelView::MinerOf(const MinerViewModel& vm) const { return *_miners.At(vm.Id()); }

} // namespace UI::MergePanel
