/*
 * Counts down the idle time each frame and, once it has run out, looks through the registered
 * miners and cells for the first hint that applies. The checks run in a fixed order and each
 * starts its own animation, so the first to return true ends the search, with the blue box as the
 * fallback. A held press or touch restarts the countdown and cancels the hint. One cancellation
 * source stands for the latest hint, and starting another cancels it first, because they all move
 * the same hand image.
 */
#include "Scripts/UI/Tooltip/TooltipController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"
#include "Scripts/UI/Tooltip/TooltipHelper.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::Tooltip {

using MergePanel::MinerView;

namespace {

// A stable insertion sort: the miners are few, and std::stable_sort takes a buffer from the heap
// on every call.
template <typename Less>
void StableSort(std::vector<MinerView*>& views, Less less) {
    for (std::size_t i = 1; i < views.size(); ++i) {
        MinerView* moving = views[i];
        std::size_t at = i;
        // An item moves left only past those it strictly precedes, which keeps equal ones in
        // order, so less must return false for equal items. By falling level, 2a, 3, 2b becomes 3,
        // 2a, 2b.
        while (at > 0 && less(moving, views[at - 1])) {
            views[at] = views[at - 1];
            --at;
        }
        views[at] = moving;
    }
}

} // namespace

TooltipController::TooltipController(Parts parts)
    : _tooltip(std::move(parts.tooltip)), _blueBox(std::move(parts.blueBox)), _tooltipDelay(parts.tooltipDelay) {
    ::Utils::MVVM::RequiredParts("TooltipController")(_tooltip, "tooltip")(_blueBox, "blueBox");
}

void TooltipController::Setup(std::shared_ptr<Utils::GameplayViewStorage> gameplayViewStorage) {
    _gameplayViewStorage = std::move(gameplayViewStorage);
    // _delay begins at 0, so without this the first Update after Setup could show a hint at once.
    _delay = _tooltipDelay;
}

void TooltipController::Update() {
    auto& runtime = Platform::Engine::Runtime::Current();
    _delay -= runtime.Clock().DeltaTime();
    const auto& input = runtime.Input();
    if (input.IsPrimaryHeld() || input.TouchCount() > 0) {
        // Repeated on every frame of a press, so the idle time counts from the release and not
        // from the first touch.
        _delay = _tooltipDelay;
        Cancel();
        return;
    }
    // A running hint doesn't stop the countdown; the method that started it has set _delay to the
    // time until the next search.
    if (_delay > 0.0f || _gameplayViewStorage == nullptr) {
        return;
    }
    if (!CheckLockedMiners() && !CheckOrvels() && !CheckPowerMiners()) {
        AnimateBlueBox();
    }
}

void TooltipController::OnEnable() { _delay = _tooltipDelay; }

void TooltipController::OnDisable() { Cancel(); }

void TooltipController::OnDestroy() { Cancel(); }

void TooltipController::Cancel() {
    if (_cancellationTokenSource != nullptr) {
        // Moved out first, so that whatever runs during Cancel() already finds the field null. A
        // second call then does nothing.
        auto running = std::move(_cancellationTokenSource);
        running->Cancel();
    }
}

bool TooltipController::CheckLockedMiners() {
    for (const auto& [id, view] : _gameplayViewStorage->Miners()) {
        if (view && !view->ViewModel()->IsUnlocked().Value()) {
            AnimateTaps(view->Rect(), 1);
            return true;
        }
    }
    return false;
}

bool TooltipController::CheckOrvels() {
    // Kept between calls, so that the hint's checks reuse one list.
    std::vector<MinerView*>& open = _views;
    // The list holds raw pointers from an earlier call, so it is cleared and refilled before
    // anything reads it.
    open.clear();
    for (const auto& [id, view] : _gameplayViewStorage->Miners()) {
        if (view && view->ViewModel()->IsUnlocked().Value()) {
            open.push_back(view.Get());
        }
    }
    // Reversing before the stable sort puts miners of equal level in reverse storage order. Stored
    // as A1, B2, C2, D1 (the digit is the level), they end as C2, B2, D1, A1, and the hand drags C
    // onto B.
    std::reverse(open.begin(), open.end());
    StableSort(open, [](const MinerView* a, const MinerView* b) {
        return a->ViewModel()->Level() > b->ViewModel()->Level();
    });
    // Equal levels are neighbours after the sort, so one pass finds the highest pair: 5, 3, 3, 1,
    // 1 gives the two 3s. Writing i + 1 < size() keeps an empty list from wrapping the unsigned
    // size below zero.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        if (open[i]->ViewModel()->Level() == open[i + 1]->ViewModel()->Level()) {
            AnimateMove(open[i]->Rect(), open[i + 1]->Rect());
            return true;
        }
    }
    return false;
}

bool TooltipController::CheckPowerMiners() {
    const MergePanel::CellView* freeCell = nullptr;
    for (const auto& [slot, view] : _gameplayViewStorage->Cells()) {
        if (view && view->ViewModel()->Powered().Value() && !view->ViewModel()->Filled().Value()) {
            freeCell = view.Get();
            break;
        }
    }
    // Without a free powered cell there is nowhere to point, so the miners aren't gathered at all.
    if (freeCell == nullptr) {
        return false;
    }
    std::vector<MinerView*>& unpowered = _views;
    unpowered.clear();
    for (const auto& [id, view] : _gameplayViewStorage->Miners()) {
        // Locked miners need no test here, since Update gets this far only when CheckLockedMiners
        // found none.
        if (view && !view->ViewModel()->IsPowered().Value()) {
            unpowered.push_back(view.Get());
        }
    }
    if (unpowered.empty()) {
        return false;
    }
    // Highest level first, then the smaller y, then the smaller x. Of two level 4 miners at (5,
    // 10) and (2, 10), the one at x = 2 is chosen.
    StableSort(unpowered, [](const MinerView* a, const MinerView* b) {
        if (a->ViewModel()->Level() != b->ViewModel()->Level()) {
            return a->ViewModel()->Level() > b->ViewModel()->Level();
        }
        const auto pa = a->Rect().Position();
        const auto pb = b->Rect().Position();
        if (pa.y != pb.y) {
            return pa.y < pb.y;
        }
        return pa.x < pb.x;
    });
    AnimateMove(unpowered.front()->Rect(), freeCell->Rect());
    return true;
}

// The old hint is cancelled before its successor starts, so hiding the hand can't undo what the
// new animation shows.
Platform::Tasks::CancellationToken TooltipController::Restart() {
    if (_cancellationTokenSource != nullptr) {
        _cancellationTokenSource->Cancel();
    }
    _cancellationTokenSource = std::make_unique<Platform::Tasks::CancellationTokenSource>();
    return _cancellationTokenSource->Token();
}

void TooltipController::AnimateTaps(const TransformRef& target, int count) {
    auto token = Restart();
    _delay = 3.0f;
    TooltipHelper::AnimateTap(_tooltip, target->Position(), count, nullptr, token);
}

void TooltipController::AnimateMove(const TransformRef& from, const TransformRef& to) {
    auto token = Restart();
    _delay = 30.0f;
    // The callback may run after this object is gone, so it captures a reference it can test
    // instead of a bare this.
    Platform::Engine::Ref<TooltipController> self(*this);
    TooltipHelper::AnimateMove(_tooltip, from->Position(), to->Position(), [self, from, to] {
        // The controller or either end may be gone by the time the move finishes.
        if (self && from && to) {
            // Each repeat reads both positions again, takes a fresh token and sets the countdown
            // back to 30, so the move goes on until it is cancelled or one of the references is
            // gone.
            self->AnimateMove(from, to);
        }
    }, token);
}

} // namespace UI::Tooltip
