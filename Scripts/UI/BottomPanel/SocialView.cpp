/*
 * Switches the view's whole game object on or off whenever the bound view model's shown flag is
 * reported.
 */
#include "Scripts/UI/BottomPanel/SocialView.h"

#include "Platform/Engine/GameObject.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"

namespace UI::BottomPanel {

void SocialView::BindInner(const std::shared_ptr<SocialViewModel>& vm) {
    ::Utils::MVVM::MVVMExtensions::AddTo(
        vm->IsShown().Bind([this](const bool& shown) { GetGameObject().SetActive(shown); }), *this);
}

} // namespace UI::BottomPanel
