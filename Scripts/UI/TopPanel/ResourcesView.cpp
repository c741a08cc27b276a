/*
 * Keeps the two amounts in step with the view model and turns presses of the shop button into the
 * view's own event, leaving the subscriber to open the shop.
 */
#include "Scripts/UI/TopPanel/ResourcesView.h"

#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::TopPanel {

using ::Utils::MVVM::MVVMExtensions;

ResourcesView::ResourcesView(Parts parts)
    : _money(std::move(parts.money)), _gems(std::move(parts.gems)), _shopButton(std::move(parts.shopButton)) {
    ::Utils::MVVM::RequiredParts("ResourcesView")(_money, "money")(_gems, "gems")(_shopButton, "shopButton");
}

void ResourcesView::BindInner(const std::shared_ptr<ResourcesViewModel>& vm) {
    // Bind calls the handler with the current value too, so the text doesn't wait for the next
    // change.
    MVVMExtensions::AddTo(vm->Money().Bind([this](const double& money) {
        _money->SetText(Utils::LargeNumberFormatter::FormatNumber(money));
    }), *this);
    MVVMExtensions::AddTo(vm->Gems().Bind([this](const std::int32_t& gems) {
        // A double holds every 32-bit integer exactly, so the cast loses no gems before the
        // formatting.
        _gems->SetText(Utils::LargeNumberFormatter::FormatNumber(static_cast<double>(gems)));
    }), *this);
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(*_shopButton, [this] { _shopEvent.Trigger(); }),
                          *this);
}

} // namespace UI::TopPanel
