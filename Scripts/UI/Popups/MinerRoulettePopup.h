#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/UI/Popups/MinerRoulettePopupViewModel.h"
#include "Scripts/UI/Popups/RouletteCellView.h"
#include "Scripts/UI/Popups/RouletteCellViewModel.h"
#include "Scripts/UI/Popups/RouletteMinerInfo.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// The roll of a random box, whose result is already known: the strip of cells slides from its
// start position into place with the won miner in the winning cell, rests a second, and the popup
// announces the end. It has no button.
class MinerRoulettePopup final : public ::Utils::MVVM::Popup<MinerRoulettePopupViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::Engine::RectTransform> spinner;
        // x and y are the strip's starting anchored position.
        Platform::Engine::Vec3 spinPosition;
        Platform::Engine::Ref<RouletteCellView> winCell;
        std::vector<Platform::Engine::Ref<RouletteCellView>> anotherCells;
    };

    explicit MinerRoulettePopup(Parts parts);

    // The roll has ended.
    ::Utils::Reactive::IReactiveSubscription<>& SpinEvent() { return _spinEvent; }

    static void UpdateCell(RouletteCellViewModel& viewModel, const RouletteMinerInfo& info);
    // Starts the roll, which runs on its own to the end, also when the popup is hidden meanwhile.
    void Spin();

protected:
    void Create() override;
    void BindInner(const std::shared_ptr<MinerRoulettePopupViewModel>& vm) override;

private:
    static Platform::Tasks::Task<void> Roll(Platform::Engine::Ref<MinerRoulettePopup> popup);

    Parts _parts;
    std::shared_ptr<RouletteCellViewModel> _winCellViewModel;
    std::vector<std::shared_ptr<RouletteCellViewModel>> _anotherCellViewModels;
    ::Utils::Reactive::ReactiveEvent<> _spinEvent;
};

} // namespace UI::Popups
