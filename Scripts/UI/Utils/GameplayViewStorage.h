#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/OrderedMap.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/UI/MergePanel/CellView.h"
#include "Scripts/UI/MergePanel/MinerView.h"

namespace UI::MinerShop {
class MinerShopView;
}

namespace UI::Utils {

// The gameplay scene's registry of shown views: cells by slot, miners by miner id and miner-shop
// items by shop item id (the miner configuration id). Cells and Miners enumerate in the order of
// their maps: adding appends, or takes the place of the latest removed entry. An absent key throws
// std::out_of_range, a key added twice std::invalid_argument.
class GameplayViewStorage {
public:
    using CellViews = Common::Utils::OrderedMap<std::int32_t, Platform::Engine::Ref<MergePanel::CellView>>;
    using MinerViews = Common::Utils::OrderedMap<std::string, Platform::Engine::Ref<MergePanel::MinerView>>;

    const CellViews& Cells() const { return _cellViews; }
    const MinerViews& Miners() const { return _minerViews; }

    Platform::Engine::Ref<MergePanel::CellView> GetCellView(std::int32_t id) const { return _cellViews.At(id); }
    void AddCellView(std::int32_t id, Platform::Engine::Ref<MergePanel::CellView> view) {
        _cellViews.Add(id, std::move(view));
    }

    Platform::Engine::Ref<MergePanel::MinerView> GetMinerView(const std::string& id) const { return _minerViews.At(id); }
    void AddMinerView(const std::string& id, Platform::Engine::Ref<MergePanel::MinerView> view) {
        _minerViews.Add(id, std::move(view));
    }
    void RemoveMinerView(const std::string& id) { _minerViews.Remove(id); }

    Platform::Engine::Ref<MinerShop::MinerShopView> GetMinerShopView(const std::string& id) const {
        return _minerShopViews.At(id);
    }
    // The item's view, or an empty Ref when no item of that id was registered.
    Platform::Engine::Ref<MinerShop::MinerShopView> FindMinerShopView(const std::string& id) const {
        const auto* view = _minerShopViews.Find(id);
        return view != nullptr ? *view : Platform::Engine::Ref<MinerShop::MinerShopView>();
    }
    void AddMinerShopView(const std::string& id, Platform::Engine::Ref<MinerShop::MinerShopView> view) {
        _minerShopViews.Add(id, std::move(view));
    }

private:
    CellViews _cellViews;
    MinerViews _minerViews;
    Common::Utils::OrderedMap<std::string, Platform::Engine::Ref<MinerShop::MinerShopView>> _minerShopViews;
};

} // namespace UI::Utils
