/*
 * Makes an item view for each miner the panel view model announces and keeps a reference to it
 * under the miner's id, for GetMinerShopView to find.
 */
#include "Scripts/UI/MinerShop/ShopPanelView.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <utility>

namespace UI::MinerShop {

ShopPanelView::ShopPanelView(Parts parts)
    : _layout(std::move(parts.layout)), _minerShopPrefab(std::move(parts.minerShopPrefab)) {
    ::Utils::MVVM::RequiredParts("ShopPanelView")(_layout, "layout")(_minerShopPrefab, "minerShopPrefab");
}

void ShopPanelView::BindInner(const std::shared_ptr<ShopPanelViewModel>& vm) {
    ::Utils::MVVM::MVVMExtensions::AddTo(vm->MinerAddedEvent().Subscribe({this, &ShopPanelView::AddMiner}), *this);
}

void ShopPanelView::AddMiner(const std::shared_ptr<MinerShopViewModel>& minerShopViewModel) {
    MinerShopView& view = _minerShopPrefab.Instantiate(_layout->GetGameObject());
    view.Bind(minerShopViewModel);
    // MinerShopPanelSetup asks for the view by this id right after announcing the miner, so the
    // entry must be set within this handler. A repeated id would make a second item, not reuse the
    // first.
    _miners.Set(minerShopViewModel->Id(), Platform::Engine::Ref<MinerShopView>(view));
}

Platform::Engine::Ref<MinerShopView> ShopPanelView::GetMinerShopView(const MinerShopViewModel& viewModel) const {
    const auto* found = _miners.Find(viewModel.Id());
    return found == nullptr ? Platform::Engine::Ref<MinerShopView>() : *found;
}

} // namespace UI::MinerShop
