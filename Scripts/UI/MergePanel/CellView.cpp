/*
 * Mirrors the view model's three flags onto game objects and scrolls the matrix texture frame by
 * frame. BindInner ties each flag to its Show method, while Update reads powered and filled
 * itself, so a pause in either keeps the shift and scrolling goes on from there. A drop is passed
 * on with this view as the event's argument.
 */
#include "Scripts/UI/MergePanel/CellView.h"

#include <cmath>

#include "Platform/Engine/Runtime.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::MergePanel {
namespace {

// fmod(value, 1) without the call in the common case, where the value is its own remainder.
float Wrapped(float value) { return std::fabs(value) < 1.0f ? value : std::fmod(value, 1.0f); }

} // namespace

CellView::CellView(Parts parts)
    : _filledBackground(parts.filledBackground), _powered(parts.powered), _highlight(parts.highlight),
      _matrix(parts.matrix), _speed(parts.speed) {
    const ::Utils::MVVM::RequiredParts required("CellView");
    required(_filledBackground, "filledBackground")(_powered, "powered")(_highlight, "highlight")(_matrix, "matrix");
}

void CellView::BindInner(const std::shared_ptr<CellViewModel>& vm) {
    Add(vm->Filled().Bind({this, &CellView::ShowFilled}));
    Add(vm->Powered().Bind({this, &CellView::ShowPowered}));
    Add(vm->Highlight().Bind({this, &CellView::ShowHighlight}));
}

void CellView::ShowFilled(const bool& value) {
    // The default constructor leaves this Ref empty, so it is tested at each change.
    if (_filledBackground) {
        _filledBackground->SetActive(value);
    }
}

void CellView::ShowPowered(const bool& value) {
    if (_powered) {
        _powered->SetActive(value);
    }
}

void CellView::ShowHighlight(const bool& value) {
    if (_highlight) {
        _highlight->SetActive(value);
    }
}

void CellView::OnDrop(const Platform::Input::PointerEventData&) { _dropEvent.Trigger(*this); }

void CellView::Update() {
    const auto& vm = ViewModel();
    if (vm == nullptr || !vm->Powered().Value() || !vm->Filled().Value()) {
        return;
    }
    const float seconds = Platform::Engine::Time().DeltaTime();
    // fmod keeps the sign of the dividend, so a negative speed scrolls back within (-1, 1).
    _shift.x = Wrapped(_shift.x + seconds * _speed.x);
    // A shift of 0.95 and a step of 0.1 make 1.05, which wraps to 0.05. The number stays small
    // however long the cell runs, so small steps are not lost to float rounding.
    _shift.y = Wrapped(_shift.y + seconds * _speed.y);
    if (_matrix) {
        _matrix->SetUvRect({_shift.x, _shift.y, 1.0f, 1.0f});
    }
}

} // namespace UI::MergePanel
