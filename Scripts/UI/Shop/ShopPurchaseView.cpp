/*
 * Fills the pack's two texts once per bind, from a view model whose values are set only at
 * construction, and passes presses of the buy button on as the view's click event.
 */
#include "Scripts/UI/Shop/ShopPurchaseView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <array>
#include <charconv>
#include <utility>

namespace UI::Shop {

ShopPurchaseView::ShopPurchaseView(Parts parts)
    : _gems(std::move(parts.gems)), _price(std::move(parts.price)), _button(std::move(parts.button)) {
    ::Utils::MVVM::RequiredParts("ShopPurchaseView")(_gems, "gems")(_price, "price")(_button, "button");
}

std::string ShopPurchaseView::PriceText(double price) {
    std::array<char, 64> buffer{};
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // double. Nothing is padded, so 4.5 becomes "$4.5".
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), price);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return "$" + std::string(buffer.data(), result.ptr);
}

void ShopPurchaseView::BindInner(const std::shared_ptr<ShopPurchaseViewModel>& vm) {
    _gems->SetText(std::to_string(vm->Gems()));
    _price->SetText(PriceText(vm->Price()));
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, [this] { _clickEvent.Trigger(); }), *this);
}

} // namespace UI::Shop
