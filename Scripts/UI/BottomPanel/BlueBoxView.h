/*
 * Declares the view joining an image and a button to a BlueBoxViewModel: progress flows to the
 * image, clicks flow back to the model.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/BottomPanel/BlueBoxViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

#include <memory>

namespace UI::BottomPanel {

class BlueBoxView final : public ::Utils::MVVM::View<BlueBoxViewModel> {
public:
    // The editor-set parts; `progress` is a filled image.
    void Wire(Platform::Engine::Ref<Platform::UI::Image> progress, Platform::Engine::Ref<Platform::UI::Button> button);

protected:
    // Needs both references below to be set, so Wire comes first.
    void BindInner(const std::shared_ptr<BlueBoxViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Image> _progress;
    Platform::Engine::Ref<Platform::UI::Button> _button;
};

} // namespace UI::BottomPanel
