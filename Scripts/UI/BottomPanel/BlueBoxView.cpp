/*
 * Shows the view model's progress as the image's fill amount and passes button clicks back to it.
 * Wire has to run before binding, because BindInner dereferences the button.
 */
#include "Scripts/UI/BottomPanel/BlueBoxView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::BottomPanel {

using ::Utils::MVVM::MVVMExtensions;

void BlueBoxView::Wire(Platform::Engine::Ref<Platform::UI::Image> progress, Platform::Engine::Ref<Platform::UI::Button> button) {
    _progress = std::move(progress);
    _button = std::move(button);
}

void BlueBoxView::BindInner(const std::shared_ptr<BlueBoxViewModel>& vm) {
    MVVMExtensions::AddTo(vm->Progress().Bind([this](const float& progress) { _progress->SetFillAmount(progress); }), *this);
    // The handler holds its own shared pointer, so the view model lives as long as this
    // subscription does.
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, [vm] { vm->ButtonClick(); }), *this);
}

} // namespace UI::BottomPanel
