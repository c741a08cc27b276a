#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/TopPanel/FilledButtonViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

#include <memory>

namespace UI::TopPanel {

// A fill button of the top panel: the fill follows the progress as it comes (the image keeps it
// within 0 and 1), and the highlight is on exactly from 1 on.
class FilledButtonView final : public ::Utils::MVVM::View<FilledButtonViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Image> highlight;
        // A filled image.
        Platform::Engine::Ref<Platform::UI::Image> progress;
        Platform::Engine::Ref<Platform::UI::Button> button;
    };

    explicit FilledButtonView(Parts parts);

protected:
    void BindInner(const std::shared_ptr<FilledButtonViewModel>& vm) override;

private:
    void OnProgress(const float& progress);

    Platform::Engine::Ref<Platform::UI::Image> _highlight;
    Platform::Engine::Ref<Platform::UI::Image> _progress;
    Platform::Engine::Ref<Platform::UI::Button> _button;
};

} // namespace UI::TopPanel
