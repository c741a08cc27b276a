/*
 * Shows one gem pack and turns a tap on its button into ClickEvent, leaving the purchase itself to
 * the subscriber.
 */
#include "Scripts/UI/Shop/ShopPurchaseView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <array>
#include <charconv>
#include <utility>

namespace UI::Shop {

void ShopPurchaseView::Wire(Platform::Engine::Ref<Platform::UI::Text> gems, Platform::Engine::Ref<Platform::UI::Text> price,
                            Platform::Engine::Ref<Platform::UI::Button> button) {
    _gems = std::move(gems);
    _price = std::move(price);
    _button = std::move(button);
}

std::string ShopPurchaseView::PriceText(double price) {
    std::array<char, 64> buffer{};
    // The shortest text of a double that reads back to the same value has at most 24 characters,
    // so 64 are enough. It ignores the locale and adds no terminator, hence the range up to
    // result.ptr: 4.5 gives "$4.5".
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), price);
    return "$" + std::string(buffer.data(), result.ptr);
}

void ShopPurchaseView::BindInner(const std::shared_ptr<ShopPurchaseViewModel>& vm) {
    _gems->SetText(std::to_string(vm->Gems()));
    _price->SetText(PriceText(vm->Price()));
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, [this] { _clickEvent.Trigger(); }), *this);
}

} // namespace UI::Shop
