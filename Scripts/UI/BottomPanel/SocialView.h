#pragma once

#include "Scripts/UI/BottomPanel/ShownViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

#include <memory>

namespace UI::BottomPanel {

// The social block: its object holds what the editor put there and is active exactly while shown.
class SocialView final : public ::Utils::MVVM::View<SocialViewModel> {
protected:
    void BindInner(const std::shared_ptr<SocialViewModel>& vm) override;
};

} // namespace UI::BottomPanel
