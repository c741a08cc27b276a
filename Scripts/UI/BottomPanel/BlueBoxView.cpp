/*
 * Ties the blue box's widgets to its view model: progress fills the image, the seconds left become
 * the timer's text, and clicks go back to the view model. A view without a timer skips the
 * seconds.
 */
#include "Scripts/UI/BottomPanel/BlueBoxView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::BottomPanel {

using ::Utils::MVVM::MVVMExtensions;

BlueBoxView::BlueBoxView(Parts parts)
    : _progress(std::move(parts.progress)), _button(std::move(parts.button)), _timer(std::move(parts.timer)) {
    ::Utils::MVVM::RequiredParts("BlueBoxView")(_progress, "progress")(_button, "button");
}

std::string BlueBoxView::FormatSecondsLeft(int seconds) {
    if (seconds <= 0) {
        return {};
    }
    if (seconds < 60) {
        return std::to_string(seconds) + "s";
    }
    // 245 seconds give 4 and a rest of 5, padded to "4:05"; there are no hours, so 3600 reads
    // "60:00".
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void BlueBoxView::BindInner(const std::shared_ptr<BlueBoxViewModel>& vm) {
    MVVMExtensions::AddTo(vm->Progress().Bind([this](const float& progress) { _progress->SetFillAmount(progress); }), *this);
    if (_timer) {
        MVVMExtensions::AddTo(vm->SecondsLeft().Bind([this](const int& seconds) {
            if (_timer) {
                _timer->SetText(FormatSecondsLeft(seconds));
            }
        }),
                              *this);
    }
    // The handler shares ownership of the view model, so a click finds it alive.
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, [vm] { vm->ButtonClick(); }), *this);
}

} // namespace UI::BottomPanel
