/*
 * Keeps the widgets of the win popup, which are handed over at construction and filled when a view
 * model is bound.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/RouletteWinPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"

namespace UI::Popups {

// The miner the roulette gave: its level and icon; the button closes.
class RouletteWinPopup final : public ::Utils::MVVM::Popup<RouletteWinPopupViewModel> {
public:
    // Used for the handover alone; the popup keeps the single references, not this record.
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> level;
        Platform::Engine::Ref<Platform::UI::Image> icon;
        Platform::Engine::Ref<Platform::UI::Button> button;
    };

    explicit RouletteWinPopup(Parts parts);

protected:
    void BindInner(const std::shared_ptr<RouletteWinPopupViewModel>& vm) override;

private:
    // Gives the button subscription a member to call. It only hides the popup and raises no event
    // of this class.
    void OnClose() { Hide(); }

    Platform::Engine::Ref<Platform::UI::Text> _level;
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Button> _button;
};

} // namespace UI::Popups
