/*
 * Shows the trash can while its view model says so and raises an event when something is dropped
 * on it. The image is highlighted while the pointer is over it; what a drop removes is left to the
 * event's subscribers.
 */
#include "Scripts/UI/BottomPanel/TrashCanView.h"

#include "Platform/Engine/GameObject.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <utility>

namespace UI::BottomPanel {

TrashCanView::TrashCanView(Parts parts)
    : _image(std::move(parts.image)), _normal(std::move(parts.normal)), _highlighted(std::move(parts.highlighted)) {
    ::Utils::MVVM::RequiredParts("TrashCanView")(_image, "image")(_normal, "normal")(_highlighted, "highlighted");
}

void TrashCanView::BindInner(const std::shared_ptr<TrashCanViewModel>& vm) {
    ::Utils::MVVM::MVVMExtensions::AddTo(
        vm->IsShown().Bind([this](const bool& shown) { GetGameObject().SetActive(shown); }), *this);
}

void TrashCanView::OnDrop(const Platform::Input::PointerEventData&) {
    _dropEvent.Trigger();
    // The highlight is cleared here too, so that it does not outlast the drop if no pointer exit
    // follows.
    _image->SetSprite(_normal);
}

void TrashCanView::OnPointerEnter(const Platform::Input::PointerEventData&) { _image->SetSprite(_highlighted); }

void TrashCanView::OnPointerExit(const Platform::Input::PointerEventData&) { _image->SetSprite(_normal); }

} // namespace UI::BottomPanel
