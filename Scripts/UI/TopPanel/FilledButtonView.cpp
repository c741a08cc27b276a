/*
 * Connects a fill button's parts to its view model: progress runs from the model to the two
 * images, and taps run from the button back to the model.
 */
#include "Scripts/UI/TopPanel/FilledButtonView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::TopPanel {

using ::Utils::MVVM::MVVMExtensions;

// Has to come before binding, since the handlers use the parts without a null check.
void FilledButtonView::Wire(Platform::Engine::Ref<Platform::UI::Image> highlight,
                            Platform::Engine::Ref<Platform::UI::Image> progress,
                            Platform::Engine::Ref<Platform::UI::Button> button) {
    _highlight = std::move(highlight);
    _progress = std::move(progress);
    _button = std::move(button);
}

void FilledButtonView::BindInner(const std::shared_ptr<FilledButtonViewModel>& vm) {
    MVVMExtensions::AddTo(vm->Progress().Bind({this, &FilledButtonView::OnProgress}), *this);
    // The handler shares ownership of the model, so the model lives as long as this subscription.
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, [vm] { vm->ButtonClick(); }),
                          *this);
}

void FilledButtonView::OnProgress(const float& progress) {
    _highlight->SetEnabled(progress >= 1.0f);
    _progress->SetFillAmount(progress);
}

} // namespace UI::TopPanel
