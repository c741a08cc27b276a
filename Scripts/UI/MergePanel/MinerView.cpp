/*
 * Shows one miner, either as a closed box or as an open miner with icon and level, following four
 * properties of its view model. Input goes the other way: a press is handed to the view model,
 * while drags leave as events for whoever listens.
 */
#include "Scripts/UI/MergePanel/MinerView.h"

#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <string>

namespace UI::MergePanel {

MinerView::MinerView(Parts parts)
    : _commonState(parts.commonState), _boxState(parts.boxState), _shakeAnimation(parts.shakeAnimation), _icon(parts.icon), _level(parts.level),
      _box(parts.box) {
    const ::Utils::MVVM::RequiredParts required("MinerView");
    required(_commonState, "commonState")(_boxState, "boxState")(_shakeAnimation, "shakeAnimation");
    required(_icon, "icon")(_level, "level")(_box, "box");
}

void MinerView::BindInner(const std::shared_ptr<MinerViewModel>& vm) {
    if (_box) {
        // A miner of no box source has no box picture: an image without one would cover the
        // cell in a white square.
        _box->SetSprite(vm->BoxIcon());
        _box->SetEnabled(vm->BoxIcon() != nullptr);
    }
    Add(vm->IsMaxLevel().Bind({this, &MinerView::UpdateLevel}));
    Add(vm->IsUnlocked().Bind({this, &MinerView::UpdateUnlockedState}));
    Add(vm->IsPowered().Bind({this, &MinerView::UpdatePoweredState}));
    Add(vm->Size().Bind({this, &MinerView::UpdateSize}));
}

void MinerView::UpdateLevel(const bool& value) {
    if (_level) {
        // The level is fixed for a view model, so only the flag changes this text: level 7 reads
        // "7" until the flag turns it into "MAX".
        _level->SetText(value ? std::string("MAX") : std::to_string(ViewModel()->Level()));
    }
}

// The two states are opposites, so one shows while the other is hidden.
void MinerView::UpdateUnlockedState(const bool& value) {
    if (_commonState) {
        _commonState->SetActive(value);
    }
    if (_boxState) {
        _boxState->SetActive(!value);
    }
}

void MinerView::UpdatePoweredState(const bool& value) {
    if (_icon) {
        _icon->SetSprite(value ? ViewModel()->PoweredIcon() : ViewModel()->NormalIcon());
    }
    if (_shakeAnimation) {
        if (value) {
            _shakeAnimation->StartShaking();
        } else {
            _shakeAnimation->StopShaking();
        }
    }
}

// One edge length serves as both width and height, which keeps the miner square.
void MinerView::UpdateSize(const float& value) { Rect().SetSizeDelta({value, value}); }

void MinerView::OnPointerDown(const Platform::Input::PointerEventData&) {
    if (const auto& vm = ViewModel(); vm != nullptr) {
        // Passed on whether or not the box is open; the view model decides what a press means.
        vm->PointerDown();
    }
}

// Hands over this view, so listeners learn which miner is dragged; the later drag event carries
// nothing, so they must remember it from here.
void MinerView::OnBeginDrag(const Platform::Input::PointerEventData&) { _beginDragEvent.Trigger(*this); }

void MinerView::OnDrag(const Platform::Input::PointerEventData&) { _dragEvent.Trigger(); }

} // namespace UI::MergePanel
