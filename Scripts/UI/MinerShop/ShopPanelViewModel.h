/*
 * Keeps the offers and announces each one as AddMiner appends it; there is no removal.
 */
#pragma once

#include "Scripts/UI/MinerShop/MinerShopViewModel.h"
#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>
#include <utility>
#include <vector>

namespace UI::MinerShop {

// The offers of the strip in the order they were announced.
class ShopPanelViewModel final : public ::Utils::MVVM::ViewModel {
public:
    using MinerPtr = std::shared_ptr<MinerShopViewModel>;

    // The live list, not a copy: a later AddMiner can invalidate iterators taken from it.
    const std::vector<MinerPtr>& Miners() const { return _miners; }
    ::Utils::Reactive::IReactiveSubscription<MinerPtr>& MinerAddedEvent() { return _minerAddedEvent; }

    void AddMiner(MinerPtr miner) {
        // Stored before the event is raised, so a handler reading Miners already finds the new
        // offer in last place.
        _miners.push_back(miner);
        _minerAddedEvent.Trigger(miner);
    }

private:
    std::vector<MinerPtr> _miners;
    ::Utils::Reactive::ReactiveEvent<MinerPtr> _minerAddedEvent;
};

} // namespace UI::MinerShop
