/*
 * The drawing side of the merge field. Once a MergePanelViewModel is bound, the private handlers
 * run from its properties and events, so the field is changed through the model and not by calls
 * on this view. What the view offers outside is lookup: the engine object that belongs to a given
 * cell or miner view model, for code that needs its place on the screen.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Common.Utils/OrderedMap.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Template.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Scripts/UI/MergePanel/CellView.h"
#include "Scripts/UI/MergePanel/MergePanelViewModel.h"
#include "Scripts/UI/MergePanel/MinerView.h"
#include "Scripts/Utils/MVVM/View.h"

namespace UI::MergePanel {

// Lays the field's grid out in its rectangle, makes a cell view per cell and places the miner
// views in their cells.
class MergePanelView final : public ::Utils::MVVM::View<MergePanelViewModel> {
public:
    // The grid is the parent of the cell views and the rectangle limits how large they can get.
    // The templates are instantiated once per cell and once per miner.
    struct Parts {
        Platform::Engine::Ref<Platform::Engine::RectTransform> rectTransform;
        Platform::Engine::Ref<Platform::UI::GridLayoutGroup> grid;
        Platform::Engine::Template<CellView> cellTemplate;
        Platform::Engine::Template<MinerView> minerTemplate;
    };

    MergePanelView() = default;
    explicit MergePanelView(Parts parts);

    // Throw std::out_of_range for a cell or miner the view does not hold.
    Platform::Engine::Ref<CellView> GetCell(const CellViewModel& cell) const;
    Platform::Engine::Ref<MinerView> GetMiner(const MinerViewModel& miner) const;
    std::size_t CellViewCount() const { return _cells.size(); }

protected:
    void BindInner(const std::shared_ptr<MergePanelViewModel>& vm) override;

private:
    using MinerPtr = MergePanelViewModel::MinerPtr;

    void UpdateGrid(const FieldSize& size);
    void Resize(const int& count);
    void AddMiner(const MinerPtr& vm, const int& slot);
    void MoveMiner(const MinerPtr& vm, const int& slot);
    void ResetMiner(const MinerPtr& vm, const int& slot);
    void RemoveMiner(const MinerPtr& vm);
    CellView& CellAt(int slot) const;
    MinerView& MinerOf(const MinerViewModel& vm) const;

    Platform::Engine::Ref<Platform::Engine::RectTransform> _rectTransform;
    Platform::Engine::Ref<Platform::UI::GridLayoutGroup> _grid;
    Platform::Engine::Template<CellView> _cellTemplate;
    Platform::Engine::Template<MinerView> _minerTemplate;
    // The index is the slot. The list only grows, so a cell view keeps its slot.
    std::vector<Platform::Engine::Ref<CellView>> _cells;
    // Keyed by miner id, so a miner's entry stays the same when it changes cells; it is taken out
    // just before the view is destroyed.
    Common::Utils::OrderedMap<std::string, Platform::Engine::Ref<MinerView>> _miners;
};

} // namespace UI::MergePanel
