/*
 * Fills a strip of miner cells and slides it into place. Create gives each cell its own view model
 * once; BindInner only rewrites level and icon in those and starts the roll, so Create has to run
 * before the first binding. The roll is a detached coroutine that ends by triggering the spin
 * event.
 */
#include "Scripts/UI/Popups/MinerRoulettePopup.h"

#include <utility>

#include "Platform/Tasks/Delay.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::Popups {

namespace Tween = Platform::Tween;

MinerRoulettePopup::MinerRoulettePopup(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("MinerRoulettePopup");
    required(_parts.spinner, "spinner")(_parts.winCell, "winCell")(_parts.anotherCells, "anotherCells");
}

void MinerRoulettePopup::Create() {
    _winCellViewModel = std::make_shared<RouletteCellViewModel>();
    _parts.winCell->Bind(_winCellViewModel);
    for (const auto& cell : _parts.anotherCells) {
        auto vm = std::make_shared<RouletteCellViewModel>();
        cell->Bind(vm);
        _anotherCellViewModels.push_back(std::move(vm));
    }
}

void MinerRoulettePopup::BindInner(const std::shared_ptr<MinerRoulettePopupViewModel>& vm) {
    UpdateCell(*_winCellViewModel, vm->Miner());
    for (const auto& cell : _anotherCellViewModels) {
        UpdateCell(*cell, vm->Random()());
    }
    Spin();
}

void MinerRoulettePopup::UpdateCell(RouletteCellViewModel& viewModel, const RouletteMinerInfo& info) {
    viewModel.SetLevel(info.Level);
    viewModel.SetIcon(info.Icon);
}

void MinerRoulettePopup::Spin() { Roll(Platform::Engine::Ref<MinerRoulettePopup>(*this)).Forget(); }

// Static, with the popup as a Ref: the coroutine keeps its own copy, which can still be tested
// after the awaits, where a plain this could dangle.
Platform::Tasks::Task<void> MinerRoulettePopup::Roll(Platform::Engine::Ref<MinerRoulettePopup> popup) {
    auto& spinner = *popup->_parts.spinner;
    const Platform::Engine::Vec3 start = popup->_parts.spinPosition;
    auto slide = Tween::AnchorPosTo(spinner, Platform::Engine::Vec2{0.0f, 0.0f}, 1.0f);
    slide->From(Tween::Float2{start.x, start.y});
    // OutQuad covers 1 - (1 - t)^2 of the way, so a start x of 800 is down to 200 at half time.
    slide->SetEase(Tween::Ease::OutQuad);
    co_await Tween::AwaitEnd(slide);
    co_await Platform::Tasks::Delay(1.0f);
    // A popup whose object is gone has nobody left to tell.
    if (popup) {
        popup->_spinEvent.Trigger();
    }
}

} // namespace UI::Popups
