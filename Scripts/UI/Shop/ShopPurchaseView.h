/*
 * Declares a shop item that takes its scene objects at construction and its data from the view
 * model it is bound to. A press only raises ClickEvent; the purchase itself is left to whoever
 * subscribes.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Shop/ShopPurchaseViewModel.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>
#include <string>

namespace UI::Shop {

// A gem-pack item: the gems, the price as "$" and its shortest decimal text, and a buy button.
class ShopPurchaseView final : public ::Utils::MVVM::View<ShopPurchaseViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> gems;
        Platform::Engine::Ref<Platform::UI::Text> price;
        Platform::Engine::Ref<Platform::UI::Button> button;
    };

    // Moves the references out of the given parts and hands each one to RequiredParts with its
    // name.
    explicit ShopPurchaseView(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<>& ClickEvent() { return _clickEvent; }

    // "$4.99", "$5".
    static std::string PriceText(double price);

protected:
    // Reads gems and price once, so showing another pack takes another bind.
    void BindInner(const std::shared_ptr<ShopPurchaseViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Text> _gems;
    Platform::Engine::Ref<Platform::UI::Text> _price;
    Platform::Engine::Ref<Platform::UI::Button> _button;
    ::Utils::Reactive::ReactiveEvent<> _clickEvent;
};

} // namespace UI::Shop
