/*
 * Declares the view that shows the player's two amounts and offers the way to the shop. The
 * amounts come in through the bound view model, while a press goes out through ShopEvent, which
 * TopPanelSetup turns into a switch to the shop tab.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/TopPanel/ResourcesViewModel.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>

namespace UI::TopPanel {

// The money and gems texts in their short form, and the shop button beside them.
class ResourcesView final : public ::Utils::MVVM::View<ResourcesViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> money;
        Platform::Engine::Ref<Platform::UI::Text> gems;
        Platform::Engine::Ref<Platform::UI::Button> shopButton;
    };

    // Checks all three parts by name; the texts stay untouched until a view model is bound.
    explicit ResourcesView(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<>& ShopEvent() { return _shopEvent; }

protected:
    void BindInner(const std::shared_ptr<ResourcesViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Text> _money;
    Platform::Engine::Ref<Platform::UI::Text> _gems;
    Platform::Engine::Ref<Platform::UI::Button> _shopButton;
    ::Utils::Reactive::ReactiveEvent<> _shopEvent;
};

} // namespace UI::TopPanel
