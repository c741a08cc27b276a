/*
 * Keeps a pool of bonus views and drives each bonus from its announcement to its removal. The
 * connector's add event takes a slot, binds a view model, lists the view and starts the two
 * routines; its use event takes the newest listed view off the screen. A tap just leads to a
 * request to the connector, and the removal comes back through the use event. _slots holds flying
 * and spare views alike, _bonuses those in flight, and the slot's flight number tells a routine
 * whether its bonus still has the view. Setup must run before a bonus is added or used.
 */
#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"

#include "Core/Common.Utils/SmallBlockPool.h"
#include "Platform/Log/Log.h"
#include "Scripts/GameCore/Data/BonusNames.h"
#include "Platform/Engine/Runtime.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace UI::FlyingBonuses {

using Orvel::Core::State::Data::BoostType;
using Platform::Engine::Ref;

FlyingBonusesSetup::FlyingBonusesSetup(Parts parts)
    : _bonusPrefab(std::move(parts.bonusPrefab)), _container(std::move(parts.container)),
      _moneyBonusRewardPrefab(std::move(parts.moneyBonusRewardPrefab)), _leftMarker(std::move(parts.leftMarker)),
      _rightMarker(std::move(parts.rightMarker)) {
    const ::Utils::MVVM::RequiredParts required("FlyingBonusesSetup");
    required(_bonusPrefab, "bonusPrefab")(_container, "container")(_moneyBonusRewardPrefab, "moneyBonusRewardPrefab");
    required(_leftMarker, "leftMarker")(_rightMarker, "rightMarker");
}

void FlyingBonusesSetup::Setup(std::shared_ptr<GameCore::Connectors::BonusConnector> bonusConnector,
                               std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
                               std::shared_ptr<Utils::IResourceHelper> resourceHelper,
                               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector) {
    _bonusConnector = std::move(bonusConnector);
    _popupsConnector = std::move(popupsConnector);
    _resourceHelper = std::move(resourceHelper);
    _adsConnector = std::move(adsConnector);
    // Collected before the subscriptions below, so that the view made for the first bonus already
    // gets the full set.
    _icons.clear();
    for (const std::string_view id : GameCore::Data::BonusNames::All) {
        // Ids without a record or a sprite are left out, so _icons may be shorter than the list of
        // names.
        if (auto record = _resourceHelper->GetBonusDataById(std::string(id)); record && record->Sprite) {
            _icons.push_back(record->Sprite);
        }
    }
    _subscriptions.Add(_bonusConnector->AddBonusEvent().Subscribe({this, &FlyingBonusesSetup::AddBonus}));
    _subscriptions.Add(_bonusConnector->UseBonusEvent().Subscribe({this, &FlyingBonusesSetup::UseBonus}));
}

void FlyingBonusesSetup::AddBonus(const GameCore::Data::AddBonusData& data) {
    const std::string& id = data.Id();
    // Looked up first, so that a bonus without authored art never reaches the screen or its
    // flight, and is told once.
    auto record = _resourceHelper->GetBonusDataById(id);
    if (!record) {
        Platform::Log::Error("No flying bonus authored for \"" + id + "\"; it is not shown");
        return;
    }
    auto viewModel = Common::Utils::MakePooled<BonusViewModel>(_resourceHelper->GetBonusIconByType(id));
    // The reference holds only until _slots next changes, so the routines get copies of the view
    // and the flight and find the slot again through FlightSlot.
    Slot& slot = TakeSlot();
    slot.id = id;
    // Flights count up from 1, which leaves 0 to mean spare. If a view's flight 7 has ended and it
    // now flies 12, a routine still waiting on 7 gets nullptr from FlightSlot.
    slot.flight = ++_lastFlight;
    const std::uint64_t flight = slot.flight;
    const Ref<BonusView> view = slot.view;
    view->Bind(std::move(viewModel));
    // Listed before the routines start: with zero bounces Move goes straight to RemoveBonus, which
    // does nothing for a view not in the list.
    _bonuses.push_back(view);

    Rotate(view, flight).Forget();
    Move(view, flight, std::move(*record)).Forget();
}

// Returns the first spare slot, set back to its fresh placement, or a new one made under the
// container. Its flight is still 0, so the caller must number it before the next call, or the same
// slot would be handed out again.
FlyingBonusesSetup::Slot& FlyingBonusesSetup::TakeSlot() {
    // Slots whose view has been destroyed go first, so that the loop below never dereferences an
    // empty Ref.
    std::erase_if(_slots, [](const Slot& slot) { return !slot.view; });
    for (Slot& slot : _slots) {
        if (slot.flight != 0) {
            continue;
        }
        // Back to what the template made: last among its siblings, shown, placed and turned as
        // fresh (the flight and the spin moved it; a tap hid it).
        Platform::Engine::GameObject& object = slot.view->GetGameObject();
        Platform::Engine::RectTransform& rect = slot.view->Rect();
        rect.SetAnchors(slot.fresh.anchorMin, slot.fresh.anchorMax);
        rect.SetPivot(slot.fresh.pivot);
        rect.SetAnchoredPosition3D(slot.fresh.anchoredPosition);
        rect.SetSizeDelta(slot.fresh.sizeDelta);
        rect.SetLocalScale(slot.fresh.scale);
        rect.SetLocalRotation(slot.fresh.rotation);
        object.SetAsLastSibling();
        object.SetActive(true);
        return slot;
    }
    BonusView& made = _bonusPrefab.Instantiate(*_container);
    made.PrepareIcons(_icons);
    Slot slot;
    slot.view = Ref<BonusView>(made);
    const Platform::Engine::RectTransform& rect = made.Rect();
    // Read before the first flight moves the view, as the reuse branch above restores these
    // values.
    slot.fresh = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition3D(),
                  rect.SizeDelta(), rect.LocalScale(), rect.LocalRotation()};
    // The answer to the tap may come after this behaviour is gone: it reaches it through a Ref.
    // One subscription serves every bonus the view shows.
    made.Add(made.ClickEvent().Subscribe([self = Ref<FlyingBonusesSetup>(*this), view = slot.view] {
        // Hiding does not end the flight: the view stays listed until RemoveBonus takes it, so an
        // advertisement not watched to the end leaves it hidden but not yet spare.
        if (BonusView* tapped = view.Get(); tapped != nullptr) {
            tapped->GetGameObject().SetActive(false);
        }
        if (FlyingBonusesSetup* setup = self.Get(); setup != nullptr) {
            setup->Tap(view);
        }
    }));
    _slots.push_back(std::move(slot));
    return _slots.back();
}

// The pointer returned is good only until _slots gains or loses an element.
FlyingBonusesSetup::Slot* FlyingBonusesSetup::SlotOf(const Ref<BonusView>& view) {
    for (Slot& slot : _slots) {
        if (slot.view == view) {
            return &slot;
        }
    }
    return nullptr;
}

FlyingBonusesSetup::Slot* FlyingBonusesSetup::FlightSlot(const Ref<BonusView>& view, std::uint64_t flight) {
    Slot* slot = SlotOf(view);
    // The flight number tells a reused view from one still flying the same bonus; the last test
    // rejects a view destroyed meanwhile.
    return slot != nullptr && slot->flight == flight && slot->view ? slot : nullptr;
}

std::size_t FlyingBonusesSetup::SpareViews() const {
    // A slot whose view is destroyed may linger until the next TakeSlot, so it is not counted.
    return static_cast<std::size_t>(
        std::count_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.flight == 0 && slot.view; }));
}

void FlyingBonusesSetup::Tap(const Ref<BonusView>& view) {
    const Slot* slot = SlotOf(view);
    // The slot keeps its old id after the bonus has left, so a late tap must stop here or it would
    // use that id again.
    if (slot == nullptr || slot->flight == 0) {
        return;
    }
    // A copy: the use may take the view off the screen.
    const std::string id = slot->id;
    TryToUseBonus(id);
}

void FlyingBonusesSetup::TryToUseBonus(const std::string& id) {
    if (id == GameCore::Data::BonusNames::Wallet) {
        _bonusConnector->UseBonus(id);
        return;
    }
    // The callbacks hold the connectors and the id but not this object, so the popup and the
    // advertisement may be answered after it is gone.
    _popupsConnector->ShowBonus(id, [bonuses = _bonusConnector, ads = _adsConnector, id] {
        ads->ShowRewarded([bonuses, id](bool watched) {
            if (watched) {
                bonuses->UseBonus(id);
            }
        });
    });
}

void FlyingBonusesSetup::UseBonus(const GameCore::Data::UseBonusData& data) {
    if (_bonuses.empty()) {
        return;
    }
    // A copy, because RemoveBonus erases the list's element while still using its argument.
    const Ref<BonusView> last = _bonuses.back();
    // The reward comes before the removal, as it takes its position from a view that RemoveBonus
    // may destroy.
    if (data.BoostType() == BoostType::Money && last) {
        auto viewModel = std::make_shared<MoneyBonusRewardViewModel>(data.Value());
        MoneyBonusRewardView& reward = _moneyBonusRewardPrefab.Instantiate(*_container);
        reward.Rect().SetPosition(last->Rect().Position());
        reward.Bind(std::move(viewModel));
        Platform::Engine::Destroy(reward.GetGameObject(), MoneyRewardSeconds);
    }
    RemoveBonus(last);
}

void FlyingBonusesSetup::RemoveBonus(const Ref<BonusView>& view) {
    const auto listed = std::find(_bonuses.begin(), _bonuses.end(), view);
    if (listed == _bonuses.end()) {
        return;
    }
    // Off the list first, so that a second removal of the same flight returns above.
    _bonuses.erase(listed);
    BonusView* alive = view.Get();
    Slot* slot = SlotOf(view);
    if (slot != nullptr) {
        // Ends its spin and its current leg, as destroying it would; the routines, which resume
        // later, find their flight over.
        slot->flight = 0;
        for (Platform::Tween::TweenPtr* tween : {&slot->turn, &slot->move}) {
            if (auto running = std::exchange(*tween, nullptr); running != nullptr) {
                running->Kill(false);
            }
        }
    }
    if (alive == nullptr) {
        return;
    }
    // This slot's flight is already 0, so it counts itself. With four spares kept before, the
    // count is 5, the test 5 <= 4 fails and the view is destroyed.
    if (slot != nullptr && SpareViews() <= MaxSpareViews) {
        alive->GetGameObject().SetActive(false);
        return;
    }
    if (slot != nullptr) {
        // The pointer difference is the slot's index. After the erase, slot no longer refers to
        // this view and must not be used.
        _slots.erase(_slots.begin() + (slot - _slots.data()));
    }
    Platform::Engine::Destroy(alive->GetGameObject());
}

} // namespace UI::FlyingBonuses
