/*
 * Shows or hides the trash can with its view model and swaps its sprite as the pointer enters and
 * leaves. A drop is passed on as an event, leaving the removal to the subscriber.
 */
#include "Scripts/UI/BottomPanel/TrashCanView.h"

#include "Platform/Engine/GameObject.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"

#include <utility>

namespace UI::BottomPanel {

void TrashCanView::Wire(Platform::Engine::Ref<Platform::UI::Image> image, Platform::UI::SpritePtr normal,
                        Platform::UI::SpritePtr highlighted) {
    _image = std::move(image);
    _normal = std::move(normal);
    _highlighted = std::move(highlighted);
}

void TrashCanView::BindInner(const std::shared_ptr<TrashCanViewModel>& vm) {
    ::Utils::MVVM::MVVMExtensions::AddTo(
        vm->IsShown().Bind([this](const bool& shown) { GetGameObject().SetActive(shown); }), *this);
}

void TrashCanView::OnDrop(const Platform::Input::PointerEventData&) {
    _dropEvent.Trigger();
    // Restores the normal sprite on the drop itself; otherwise the highlight would stay until a
    // pointer exit arrived.
    _image->SetSprite(_normal);
}

void TrashCanView::OnPointerEnter(const Platform::Input::PointerEventData&) { _image->SetSprite(_highlighted); }

void TrashCanView::OnPointerExit(const Platform::Input::PointerEventData&) { _image->SetSprite(_normal); }

} // namespace UI::BottomPanel
