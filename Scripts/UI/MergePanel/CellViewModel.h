#pragma once

#include <cstdint>

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::MergePanel {

// One slot of the merge field; Id is the slot index.
class CellViewModel final : public ::Utils::MVVM::ViewModel {
public:
    explicit CellViewModel(std::int32_t id) : _id(id) {}

    std::int32_t Id() const { return _id; }
    // A miner stands in the cell (a closed box newly placed leaves it false until it opens).
    ::Utils::Reactive::IReactiveProperty<bool>& Filled() { return _filled; }
    ::Utils::Reactive::IReactiveProperty<bool>& Powered() { return _powered; }
    // A merge candidate of the miner being dragged.
    ::Utils::Reactive::IReactiveProperty<bool>& Highlight() { return _highlight; }

    void SetFilled(bool value) { _filled.Set(value); }
    void SetPowered(bool value) { _powered.Set(value); }
    void SetHighlight(bool value) { _highlight.Set(value); }

private:
    std::int32_t _id;
    ::Utils::Reactive::ReactiveProperty<bool> _filled;
    ::Utils::Reactive::ReactiveProperty<bool> _powered;
    ::Utils::Reactive::ReactiveProperty<bool> _highlight;
};

} // namespace UI::MergePanel
