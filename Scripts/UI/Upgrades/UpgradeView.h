#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Upgrades/UpgradeViewModel.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>
#include <string>

namespace UI::Upgrades {

// An upgrade item: icon, translated description ("upgrades_" + id), plain price, buy button.
class UpgradeView final : public ::Utils::MVVM::View<UpgradeViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Image> icon;
        Platform::Engine::Ref<Platform::UI::Text> description;
        Platform::Engine::Ref<Platform::UI::Text> cost;
        Platform::Engine::Ref<Platform::UI::Button> buyButton;
        // Optional: the currency marks beside the price, of which the one of the upgrade's
        // currency shows (the advertisement template has none).
        Platform::Engine::Ref<Platform::Engine::GameObject> moneyMark;
        Platform::Engine::Ref<Platform::Engine::GameObject> gemMark;
    };

    explicit UpgradeView(Parts parts);

    // Raised with the upgrade's id.
    ::Utils::Reactive::IReactiveSubscription<std::string>& BuyEvent() { return _buyEvent; }

protected:
    // Uses all four parts at once, so they have to be wired before this runs.
    void BindInner(const std::shared_ptr<UpgradeViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Text> _description;
    Platform::Engine::Ref<Platform::UI::Text> _cost;
    Platform::Engine::Ref<Platform::UI::Button> _buyButton;
    Platform::Engine::Ref<Platform::Engine::GameObject> _moneyMark;
    Platform::Engine::Ref<Platform::Engine::GameObject> _gemMark;
    ::Utils::Reactive::ReactiveEvent<std::string> _buyEvent;
};

} // namespace UI::Upgrades
