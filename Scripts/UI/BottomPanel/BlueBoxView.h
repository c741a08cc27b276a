#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/BottomPanel/BlueBoxViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

#include <memory>
#include <string>

namespace UI::BottomPanel {

class BlueBoxView final : public ::Utils::MVVM::View<BlueBoxViewModel> {
public:
    struct Parts {
        // A filled image.
        Platform::Engine::Ref<Platform::UI::Image> progress;
        Platform::Engine::Ref<Platform::UI::Button> button;
        // Optional: the time until the next box.
        Platform::Engine::Ref<Platform::UI::Text> timer;
    };

    explicit BlueBoxView(Parts parts);

    // "12s" under a minute, "4:05" from a minute on, nothing at 0 or below.
    static std::string FormatSecondsLeft(int seconds);

protected:
    // Needs both references below to be set, so Wire comes first.
    void BindInner(const std::shared_ptr<BlueBoxViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Image> _progress;
    Platform::Engine::Ref<Platform::UI::Button> _button;
    Platform::Engine::Ref<Platform::UI::Text> _timer;
};

} // namespace UI::BottomPanel
