#include "Scripts/UI/MinerShop/ShopPanelView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"

#include <utility>

namespace UI::MinerShop {

void ShopPanelView::Wire(Platform::Engine::Ref<Platform::UI::HorizontalLayoutGroup> layout,
                         Platform::Engine::Template<MinerShopView> minerShopPrefab) {
    _layout = std::move(layout);
    _minerShopPrefab = std::move(minerShopPrefab);
}

void ShopPanelView::BindInner(const std::shared_ptr<ShopPanelViewModel>& vm) {
    ::Utils::MVVM::MVVMExtensions::AddTo(vm->MinerAddedEvent().Subscribe({this, &ShopPanelView::AddMiner}), *this);
}

void ShopPanelView::AddMiner(const std::shared_ptr<MinerShopViewModel>& minerShopViewModel) {
    MinerShopView& view = _minerShopPrefab.Instantiate(_layout->GetGameObject());
    view.Bind(minerShopViewModel);
    _miners.Set(minerShopViewModel->Id(), Platform::Engine::Ref<MinerShopView>(view));
    // Centred while the offers fit; past the strip's width the newest (the gem and advertisement
    // offers are the newest) stay in sight and the oldest go off the left edge.
    const auto& items = _layout->GetGameObject();
    float width = 0.0f;
    for (const auto& child : items.Children()) {
        width += child->Rect().Width();
    }
    width += _layout->Spacing() * static_cast<float>(items.ChildCount() - 1);
    _layout->SetChildAlignment(width > items.Rect().Width() ? Platform::UI::TextAlignment::MiddleRight
                                                            : Platform::UI::TextAlignment::MiddleCenter);
}

Platform::Engine::Ref<MinerShopView> ShopPanelView::GetMinerShopView(const MinerShopViewModel& viewModel) const {
    const auto* found = _miners.Find(viewModel.Id());
    return found == nullptr ? Platform::Engine::Ref<MinerShopView>() : *found;
}

} // namespace UI::MinerShop
