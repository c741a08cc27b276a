/*
 * Draws one fill button: progress flows from the view model into the two images, and presses flow
 * back into its ButtonClick, so the view needs no event of its own.
 */
#include "Scripts/UI/TopPanel/FilledButtonView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::TopPanel {

using ::Utils::MVVM::MVVMExtensions;

FilledButtonView::FilledButtonView(Parts parts)
    : _highlight(std::move(parts.highlight)), _progress(std::move(parts.progress)), _button(std::move(parts.button)) {
    ::Utils::MVVM::RequiredParts("FilledButtonView")(_highlight, "highlight")(_progress, "progress")(_button, "button");
}

void FilledButtonView::BindInner(const std::shared_ptr<FilledButtonViewModel>& vm) {
    // Bind also delivers the current value, so the images match the view model from the start.
    MVVMExtensions::AddTo(vm->Progress().Bind({this, &FilledButtonView::OnProgress}), *this);
    // The handler holds the view model by shared_ptr, which keeps it alive as long as the
    // subscription.
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, [vm] { vm->ButtonClick(); }),
                          *this);
}

void FilledButtonView::OnProgress(const float& progress) {
    _highlight->SetEnabled(progress >= 1.0f);
    _progress->SetFillAmount(progress);
}

} // namespace UI::TopPanel
