#pragma once

#include <memory>
#include <string>

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/UI/Popups/BalancePopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"

namespace UI::Popups {

// The player's gems, with a button to the account page on the backend's site (the backend base
// URL followed by "auth.html", opened in the browser before the popup closes) and a close button.
// The base URL comes from the run's transport, given to Setup by the scene's container.
class BalancePopup final : public ::Utils::MVVM::Popup<BalancePopupViewModel> {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Preloader::RestClient>;

    static constexpr const char* AuthPage = "auth.html";

    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> balance;
        Platform::Engine::Ref<Platform::UI::Button> navigateButton;
        Platform::Engine::Ref<Platform::UI::Button> closeButton;
    };

    explicit BalancePopup(Parts parts);

    void Setup(std::shared_ptr<GameCore::Preloader::RestClient> restClient);

    void OnNavigate();

protected:
    void BindInner(const std::shared_ptr<BalancePopupViewModel>& vm) override;

private:
    void OnClose() { Hide(); }

    Platform::Engine::Ref<Platform::UI::Text> _balance;
    Platform::Engine::Ref<Platform::UI::Button> _navigateButton;
    Platform::Engine::Ref<Platform::UI::Button> _closeButton;
    std::shared_ptr<GameCore::Preloader::RestClient> _restClient;
};

} // namespace UI::Popups
