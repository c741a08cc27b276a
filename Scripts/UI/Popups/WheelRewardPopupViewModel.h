/*
 * Carries the prize popup's icon and text, both moved in by the constructor and without setters.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// The wheel's prize: its icon and its description, already localized.
class WheelRewardPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    WheelRewardPopupViewModel(Platform::UI::SpritePtr icon, std::string description)
        : _icon(std::move(icon)), _description(std::move(description)) {}

    const Platform::UI::SpritePtr& Icon() const { return _icon; }
    // A reference to the member: copy the string if it must outlive the view model.
    const std::string& Description() const { return _description; }

private:
    Platform::UI::SpritePtr _icon;
    std::string _description;
};

} // namespace UI::Popups
