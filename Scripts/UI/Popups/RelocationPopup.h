#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/RelocationPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// The next location with the move there. The relocate button's state and label are decided once
// per showing: "assemble first" below the required miner level, else the price, payable or not.
class RelocationPopup final : public ::Utils::MVVM::Popup<RelocationPopupViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Image> image;
        Platform::Engine::Ref<Platform::UI::Text> name;
        Platform::Engine::Ref<Platform::UI::Text> level;
        Platform::Engine::Ref<Platform::UI::Text> slots;
        Platform::Engine::Ref<Platform::UI::Text> powered;
        Platform::Engine::Ref<Platform::UI::Text> maxMinerLevel;
        Platform::Engine::Ref<Platform::UI::Text> buttonText;
        Platform::Engine::Ref<Platform::UI::Button> relocateButton;
        Platform::Engine::Ref<Platform::UI::Button> closeButton;
        Platform::Engine::Color activeTextColor;
        Platform::Engine::Color inactiveTextColor;
    };

    static constexpr const char* AssembleFirstKey = "text-assemble-first";
    static constexpr const char* RelocateKey = "button-relocate";
    static constexpr const char* CoinsKey = "text-coins";

    explicit RelocationPopup(Parts parts);

    // The move was asked for; raised before the popup hides.
    ::Utils::Reactive::IReactiveSubscription<>& ClickEvent() { return _clickEvent; }

    void SetButtonActive(bool value);
    void OnClick();

protected:
    void BindInner(const std::shared_ptr<RelocationPopupViewModel>& vm) override;

private:
    void OnClose() { Hide(); }

    Parts _parts;
    ::Utils::Reactive::ReactiveEvent<> _clickEvent;
};

} // namespace UI::Popups
