/*
 * Shows one mission and reports the wish to collect it. The description is set once at binding,
 * while the bar, the count and the button follow the mission's value through ShowProgress. A tap
 * only raises CollectEvent; sending it on and removing the item are left to the listener.
 */
#include "Scripts/UI/Missions/MissionView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RectTransform.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <algorithm>
#include <utility>

namespace UI::Missions {

using ::Utils::MVVM::MVVMExtensions;

MissionView::MissionView(Parts parts)
    : _description(std::move(parts.description)), _progressWidth(parts.progressWidth),
      _progress(std::move(parts.progress)), _progressText(std::move(parts.progressText)),
      _collectButton(std::move(parts.collectButton)) {
    const ::Utils::MVVM::RequiredParts required("MissionView");
    required(_description, "description")(_progress, "progress")(_progressText, "progressText");
    required(_collectButton, "collectButton");
}

void MissionView::BindInner(const std::shared_ptr<MissionViewModel>& vm) {
    _description->SetText(vm->Description());
    MVVMExtensions::AddTo(vm->Value().Bind({this, &MissionView::ShowProgress}), *this);
    // The id is copied into the handler, which therefore needs no hold on the view model.
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(
                              *_collectButton, [this, id = vm->Id()] { _collectEvent.Trigger(id); }),
                          *this);
}

void MissionView::ShowProgress(const std::int32_t& value) {
    const std::int32_t total = ViewModel()->Total();
    // A mission that needs nothing is complete from the start (0/0 has no fraction).
    float fraction = total == 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(total);
    // Only the bar is limited, not the text: value 15 of total 10 at a full width of 200 gives
    // 1.5, cut to 1, so the bar is 200 wide and the text reads 15/10.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    auto& bar = _progress->Rect();
    // Only the width follows the progress; the height is read back and kept.
    bar.SetSizeDelta({fraction * _progressWidth, bar.SizeDelta().y});
    _progressText->SetText(std::to_string(value) + "/" + std::to_string(total));
    // Works both ways: the button goes away again if the value drops below the total.
    _collectButton->GetGameObject().SetActive(value >= total);
}

} // namespace UI::Missions
