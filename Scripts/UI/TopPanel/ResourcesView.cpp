/*
 * Writes the view model's money and gems into two texts whenever they change, and turns shop
 * button taps into the view's own event. The parts must be wired before a model is bound.
 */
#include "Scripts/UI/TopPanel/ResourcesView.h"

#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::TopPanel {

using ::Utils::MVVM::MVVMExtensions;

void ResourcesView::Wire(Platform::Engine::Ref<Platform::UI::Text> money, Platform::Engine::Ref<Platform::UI::Text> gems,
                         Platform::Engine::Ref<Platform::UI::Button> shopButton) {
    _money = std::move(money);
    _gems = std::move(gems);
    _shopButton = std::move(shopButton);
}

void ResourcesView::BindInner(const std::shared_ptr<ResourcesViewModel>& vm) {
    MVVMExtensions::AddTo(vm->Money().Bind([this](const double& money) {
        _money->SetText(Utils::LargeNumberFormatter::FormatNumber(money));
    }), *this);
    // The formatter is given a double, which holds every 32-bit integer exactly, so the cast loses
    // nothing.
    MVVMExtensions::AddTo(vm->Gems().Bind([this](const std::int32_t& gems) {
        _gems->SetText(Utils::LargeNumberFormatter::FormatNumber(static_cast<double>(gems)));
    }), *this);
    // The tap bypasses the model, which carries only the two counters; whoever holds the view
    // subscribes to its event.
    MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(*_shopButton, [this] { _shopEvent.Trigger(); }),
                          *this);
}

} // namespace UI::TopPanel
