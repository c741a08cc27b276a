#pragma once

#include "Core/Common.Utils/OrderedMap.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Platform/UI/LinearLayoutGroup.h"
#include "Scripts/UI/MinerShop/MinerShopView.h"
#include "Scripts/UI/MinerShop/MinerShopViewModel.h"
#include "Scripts/UI/MinerShop/ShopPanelViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

#include <memory>
#include <string>

namespace UI::MinerShop {

// The strip: one item view per offer, made from the template as the last child of the layout, so
// the items stand left to right in the order announced.
class ShopPanelView final : public ::Utils::MVVM::View<ShopPanelViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::HorizontalLayoutGroup> layout;
        Platform::Engine::Template<MinerShopView> minerShopPrefab;
    };

    explicit ShopPanelView(Parts parts);

    void AddMiner(const std::shared_ptr<MinerShopViewModel>& minerShopViewModel);
    // The item view kept under the view model's Id; empty when there is none.
    Platform::Engine::Ref<MinerShopView> GetMinerShopView(const MinerShopViewModel& viewModel) const;

protected:
    void BindInner(const std::shared_ptr<ShopPanelViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::HorizontalLayoutGroup> _layout;
    Platform::Engine::Template<MinerShopView> _minerShopPrefab;
    Common::Utils::OrderedMap<std::string, Platform::Engine::Ref<MinerShopView>> _miners;
};

} // namespace UI::MinerShop
