/*
 * Turns the miner field connector's events into cells and miners on the merge panel, and the
 * player's drops into calls on the connector. The miner list, the slot map, the panel's view model
 * and the view storage describe one field, so AddMiner and RemoveMiner change them together. Cells
 * in _animatingCells refuse drops and get no highlight. A merge takes two steps: OnOrvels removes
 * one miner and starts the animation, and Flip later replaces the other. Setup must run first, and
 * a resize must have made the cells before a miner can be added.
 */
#include "Scripts/UI/MergePanel/MergePanelSetup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Platform/Engine/Runtime.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Animation/AnimationHelper.h"
#include "Scripts/Animation/HapticsHelper.h"
#include "Scripts/UI/MinerShop/MinerShopView.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::MergePanel {

using GameCore::Data::AddMinerData;
using GameCore::Data::OrvelsData;
using GameCore::Data::RelocateData;
using GameCore::Data::RemoveMinerData;
using GameCore::Data::SwapMinersData;
using Platform::Engine::Ref;

namespace {

// The arguments are taken by value, so the coroutine's frame keeps the miner alive through the
// wait even if it leaves the field meanwhile.
Platform::Tasks::Task<void> UnlockLater(std::shared_ptr<MinerViewModel> miner, float seconds,
                                        Platform::Tasks::CancellationToken token) {
    co_await Platform::Tasks::Delay(seconds, token);
    miner->Unlock();
}

} // namespace

MergePanelSetup::MergePanelSetup(Parts parts)
    : _mergePanelView(parts.mergePanelView), _animationContainer(parts.animationContainer),
      _boxTransform(parts.boxTransform), _effectsContainer(parts.effectsContainer),
      _dustEffect(std::move(parts.dustEffect)), _coinEffect(std::move(parts.coinEffect)) {
    const ::Utils::MVVM::RequiredParts required("MergePanelSetup");
    required(_mergePanelView, "mergePanelView")(_animationContainer, "animationContainer")(_boxTransform, "boxTransform");
    required(_effectsContainer, "effectsContainer")(_dustEffect, "dustEffect")(_coinEffect, "coinEffect");
}

void MergePanelSetup::Setup(std::shared_ptr<GameCore::Connectors::MinerFieldConnector> minerFieldConnector,
                            std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
                            std::shared_ptr<Utils::IResourceHelper> resourceHelper,
                            std::shared_ptr<Utils::GameplayViewStorage> gameplayViewStorage,
                            std::shared_ptr<Utils::DragHelper> dragHelper) {
    _minerFieldConnector = std::move(minerFieldConnector);
    _popupsConnector = std::move(popupsConnector);
    _resourceHelper = std::move(resourceHelper);
    _gameplayViewStorage = std::move(gameplayViewStorage);
    _dragHelper = std::move(dragHelper);

    _mergePanelViewModel = std::make_shared<MergePanelViewModel>();
    // Bound before the connector's events are subscribed, since their handlers work through this
    // view model.
    _mergePanelView->Bind(_mergePanelViewModel);

    _mergePanelView->Add(_minerFieldConnector->ResizeEvent().Subscribe({this, &MergePanelSetup::OnResize}));
    _mergePanelView->Add(_minerFieldConnector->AddMinerEvent().Subscribe({this, &MergePanelSetup::OnAddMiner}));
    _mergePanelView->Add(_minerFieldConnector->OrvelsEvent().Subscribe({this, &MergePanelSetup::OnOrvels}));
    _mergePanelView->Add(_minerFieldConnector->SwapMinersEvent().Subscribe({this, &MergePanelSetup::OnSwapMiners}));
    _mergePanelView->Add(_minerFieldConnector->RemoveMinerEvent().Subscribe({this, &MergePanelSetup::OnRemoveMiner}));

    _dragHelper->StartDragEvent().Subscribe({this, &MergePanelSetup::OnStartDrag});
    _dragHelper->EndDragEvent().Subscribe({this, &MergePanelSetup::OnEndDrag});
    // The drag helper's events just set _isDragging; the highlighting hangs on this binding.
    _isDragging.Bind({this, &MergePanelSetup::OnDragging});
}

std::optional<std::int32_t> MergePanelSetup::SlotOf(const std::string& minerId) const {
    // The map is keyed by view model, so an id needs a search through it; nullopt means no miner
    // with that id is on the field.
    for (const auto& [miner, slot] : _slotsByMiners) {
        if (miner->Id() == minerId) {
            return slot;
        }
    }
    return std::nullopt;
}

bool MergePanelSetup::IsAnimating(std::int32_t slot) const {
    return std::any_of(_animatingCells.begin(), _animatingCells.end(),
                       [slot](const CellPtr& cell) { return cell->Id() == slot; });
}

// The field's geometry.

void MergePanelSetup::OnResize(const RelocateData& data) {
    _mergePanelViewModel->SetSize(data.Width(), data.Height());
    // Cells are added but not taken away. With 12 cells and a total of 15, three are made with ids
    // 12 to 14; a smaller total gives a negative count and the loop does not run. The signed type
    // matters, as an unsigned difference would wrap to a huge number.
    const std::int64_t missing = static_cast<std::int64_t>(data.Total()) - static_cast<std::int64_t>(_cells.size());
    for (std::int64_t i = 0; i < missing; ++i) {
        AddCell(static_cast<std::int32_t>(_cells.size()));
    }
    // Follows the loop, so that cells just made get their power too.
    UpdateCells(data.Powered());
    // The top level comes with the resize data, so each miner's mark is worked out anew.
    for (const auto& miner : _miners) {
        miner->SetIsMaxLevel(miner->Level() == data.MaxLevel());
    }
}

// The id must equal the cell's index in _cells, because CellAt uses the slot as an index.
void MergePanelSetup::AddCell(std::int32_t id) {
    auto cell = std::make_shared<CellViewModel>(id);
    _cells.push_back(cell);
    // Added to the panel first, because GetCell then looks up the view that belongs to this view
    // model.
    _mergePanelViewModel->AddCell(cell);
    Ref<CellView> cellView = _mergePanelView->GetCell(*cell);
    cellView->Add(cellView->DropEvent().Subscribe({this, &MergePanelSetup::OnDrop}));
    _gameplayViewStorage->AddCellView(id, cellView);
}

void MergePanelSetup::UpdateCells(std::int32_t powered) {
    for (const auto& cell : _cells) {
        // Powered slots are the lowest ones: with powered at 4, slots 0 to 3 are on and slot 4 is
        // off.
        cell->SetPowered(cell->Id() < powered);
    }
    for (const auto& miner : _miners) {
        // A miner takes its power from the slot it stands in, not from its own id or level.
        miner->SetPowered(_slotsByMiners.At(miner.get()) < powered);
    }
}

// Miners arriving, merging, swapping and leaving.

void MergePanelSetup::OnAddMiner(const AddMinerData& data) {
    // Runs before the animation, which looks up the miner's view by id in the storage that
    // AddMiner fills.
    AddMiner(data.Id(), data.Level(), data.Slot(), data.IsMaxLevel(), data.Source());
    switch (data.Source()) {
    case MinerSource::Common:
    case MinerSource::Random:
    case MinerSource::RandomOpened:
        AnimateNewBox(data, *_boxTransform);
        break;
    case MinerSource::Shop:
        // From the strip's item of its kind. Every bought miner comes from a shown item; one whose
        // item is gone lands in its cell without a flight.
        if (const Ref<MinerShop::MinerShopView> item = _gameplayViewStorage->FindMinerShopView(data.Name())) {
            AnimateNewBox(data, item->Rect());
        }
        break;
    // Such a miner is opened at once in AddMiner, so there is no box to fly in.
    case MinerSource::None:
        break;
    }
}

// Enters the miner in the list, the panel, the slot map and the view storage, then settles how it
// opens: at once for None, otherwise by a click, and for Common also by a timer. Throws if the
// slot has no cell.
void MergePanelSetup::AddMiner(const std::string& id, std::int32_t level, std::int32_t slot, bool isMaxLevel,
                               MinerSource source) {
    // Checked before anything is registered, so that a refused miner leaves no trace on the field.
    CellAt(slot);
    // This may remove a miner and add another through a nested AddMiner, so it comes before the
    // new miner is entered anywhere.
    FlipMergeShowing(id);
    auto miner = std::make_shared<MinerViewModel>(id, level, _resourceHelper->GetNormalIconByLevel(level),
                                                  _resourceHelper->GetPoweredIconByLevel(level),
                                                  _resourceHelper->GetBoxIconByType(source));
    _miners.push_back(miner);
    _mergePanelViewModel->AddMiner(miner, slot);
    // Must precede the IsUnlocked binding below, whose handler looks the slot up here.
    _slotsByMiners.Add(miner.get(), slot);
    miner->SetIsMaxLevel(isMaxLevel);

    Ref<MinerView> minerView = _mergePanelView->GetMiner(*miner);
    minerView->Add(minerView->BeginDragEvent().Subscribe({this, &MergePanelSetup::OnDrag}));
    _gameplayViewStorage->AddMinerView(id, minerView);

    // The subscriptions below belong to the view model itself, so they hold it by plain pointer.
    MinerViewModel* self = miner.get();
    miner->Add(miner->IsUnlocked().Bind([this, self](const bool& unlocked) {
        if (unlocked) {
            // The slot is looked up when the box opens, not when it arrived: a box that came to
            // slot 2 and was swapped to slot 5 fills cell 5.
            CellAt(_slotsByMiners.At(self))->SetFilled(true);
        }
    }));
    if (source == MinerSource::None) {
        miner->Unlock();
        return;
    }
    miner->Add(miner->ClickEvent().Subscribe([this, self, source, level] {
        // Only this kind asks for a roll, and only on a click, before the box opens.
        if (source == MinerSource::Random) {
            _popupsConnector->RollRandom(level);
        }
        self->Unlock();
    }));
    // The click or the 5 seconds, whichever comes first, opens the box, so Unlock may be called
    // twice on one miner.
    if (source == MinerSource::Common) {
        UnlockAfter(miner, 5.0f);
    }
}

void MergePanelSetup::AnimateNewBox(const AddMinerData& data, Platform::Engine::RectTransform& from) {
    Ref<CellView> cellView = _gameplayViewStorage->GetCellView(data.Slot());
    Ref<MinerView> minerView = _gameplayViewStorage->GetMinerView(data.Id());
    CellPtr cell = cellView->ViewModel();
    // Blocked from here until the last callback gives the cell back through ReleaseAnimating.
    _animatingCells.push_back(cell);
    Ref<MergePanelSetup> self(*this);
    ::Animation::AnimationHelper::AnimateNewBox(
        minerView->RectTransform(), from.Position(), cellView->Rect().Position(), *_animationContainer,
        [self, minerView] {
            // The flight outlasts this call, so the setup or the miner's view may be gone by now;
            // the dust needs both.
            if (self && minerView) {
                self->ShowDustParticles(*minerView);
            }
        },
        [self, cell] {
            // Does not depend on the miner's view: the cell must be released even if the miner was
            // removed in flight.
            if (self) {
                self->ReleaseAnimating(cell);
            }
        });
}

void MergePanelSetup::ShowDustParticles(MinerView& minerView) { PlayEffect(_dustEffect, minerView.Rect().Position(), 1.0f); }

void MergePanelSetup::UnlockAfter(MinerPtr miner, float seconds) {
    // The wait is tied to this behaviour's life through the token, not to the miner's stay on the
    // field.
    UnlockLater(std::move(miner), seconds, DestroyCancellationToken()).Forget();
}

// One merge between OnOrvels and its flip. The animation's callbacks and _pendingMerges share it,
// so that whichever flips it first is seen by the other.
struct MergePanelSetup::PendingMerge {
    // A copy, since Flip reads it after the event's handler has returned.
    OrvelsData data;
    CellPtr cell;
    // The id the animation's target is looked up under: the old target's, then the new miner's.
    std::string currentId;
    // Set by the first Flip and makes a later one do nothing.
    bool flipped = false;
};

void MergePanelSetup::OnOrvels(const OrvelsData& data) {
    const auto& merged = data.Merged();
    // The first merged miner leaves at once; the second stays on show as the animation's target
    // until the flip. A list with fewer than two ids makes at() throw.
    RemoveMiner(merged.at(0));
    const std::string& targetId = merged.at(1);
    auto target = std::find_if(_miners.begin(), _miners.end(),
                               [&](const MinerPtr& miner) { return miner->Id() == targetId; });
    if (target == _miners.end()) {
        throw std::out_of_range("No miner shown with id " + targetId);
    }
    (*target)->Unlock();
    // Shared ownership lets the callbacks still read the merge after Flip has dropped it from
    // _pendingMerges.
    auto merge = std::make_shared<PendingMerge>(PendingMerge{data, CellAt(data.Slot()), targetId});
    _animatingCells.push_back(merge->cell);
    _pendingMerges.push_back(merge);
    Ref<MergePanelSetup> self(*this);
    ::Animation::AnimationHelper::AnimateMerge(
        [self, merge]() -> Ref<Platform::Engine::RectTransform> {
            if (!self) {
                return {};
            }
            // Looked up at each request instead of captured once, because the flip replaces the
            // miner's view and currentId then names the new one. An empty Ref tells the animation
            // there is no target.
            const auto* view = self->_gameplayViewStorage->Miners().Find(merge->currentId);
            if (view == nullptr || !*view || !(*view)->Icon()) {
                return {};
            }
            return Ref<Platform::Engine::RectTransform>((*view)->Icon()->Rect());
        },
        [self, merge] {
            if (self) {
                self->Flip(*merge);
            }
        });
    ::Animation::HapticsHelper::MergeHaptics(data.MaxLevelIncreased());
}

// The old target gives way to the new miner. At the half turn, or earlier when the core hands the
// old target's freed id to an arriving miner: the field would show two miners under one id.
void MergePanelSetup::Flip(PendingMerge& merge) {
    // After an early flip the animation's own callback can still come, and must not remove the new
    // miner.
    if (merge.flipped) {
        return;
    }
    merge.flipped = true;
    // Off the list before AddMiner, which searches it for the new miner's id; currentId is that
    // same id by then, so this merge would be found again.
    std::erase_if(_pendingMerges, [&merge](const auto& pending) { return pending.get() == &merge; });
    RemoveMiner(merge.currentId);
    // Changed only after RemoveMiner has returned, as that call takes the id by reference.
    merge.currentId = merge.data.Id();
    // None opens the new miner at once and starts no box flight, since it appears in the middle of
    // the merge animation.
    AddMiner(merge.data.Id(), merge.data.Level(), merge.data.Slot(), merge.data.IsMaxLevel(), MinerSource::None);
    ReleaseAnimating(merge.cell);
}

void MergePanelSetup::FlipMergeShowing(const std::string& id) {
    const auto pending = std::find_if(_pendingMerges.begin(), _pendingMerges.end(),
                                      [&id](const auto& merge) { return merge->currentId == id; });
    if (pending != _pendingMerges.end()) {
        // Flip erases the entry the iterator points to, so a shared pointer of our own keeps the
        // merge alive through the call.
        const std::shared_ptr<PendingMerge> merge = *pending;
        Flip(*merge);
    }
}

void MergePanelSetup::OnSwapMiners(const SwapMinersData& data) {
    // Both miners are found before either slot is written: after the first Set two miners could
    // share a slot, and MinerAt might return the wrong one.
    MinerPtr a = MinerAt(data.Slot1());
    MinerPtr b = MinerAt(data.Slot2());
    // An empty slot gives null, which makes the swap a plain move: with a miner in slot 2 and none
    // in slot 5, the miner goes to 5 and nothing comes back.
    if (a != nullptr) {
        _slotsByMiners.Set(a.get(), data.Slot2());
    }
    if (b != nullptr) {
        _slotsByMiners.Set(b.get(), data.Slot1());
    }
    _mergePanelViewModel->SwapMiners(data.Slot1(), data.Slot2());
}

void MergePanelSetup::OnRemoveMiner(const RemoveMinerData& data) { RemoveMiner(data.Miner()); }

void MergePanelSetup::RemoveMiner(const std::string& id) {
    auto found = std::find_if(_miners.begin(), _miners.end(), [&](const MinerPtr& miner) { return miner->Id() == id; });
    if (found == _miners.end()) {
        throw std::out_of_range("No miner shown with id " + id);
    }
    // This copy keeps the view model alive once the list lets go of it; the steps below still need
    // it, and the map is keyed by its address.
    MinerPtr miner = *found;
    // Read before the map entry is removed, since the panel needs to know which slot to empty.
    const std::int32_t slot = _slotsByMiners.At(miner.get());
    _miners.erase(found);
    _mergePanelViewModel->RemoveMiner(miner, slot);
    _slotsByMiners.Remove(miner.get());
    _gameplayViewStorage->RemoveMinerView(id);
    // Comes last, after the miner has been taken from the list, the panel, the map and the
    // storage.
    miner->Dispose();
}

// Dragging and dropping.

void MergePanelSetup::OnDrag(const MinerView& minerView) {
    // A box still flying in is not in its cell yet; lifting it would make the flight layer its home.
    const auto* parent = minerView.GetGameObject().Parent();
    if (parent == nullptr || parent->GetComponent<CellView>() == nullptr || minerView.ViewModel() == nullptr) {
        return;
    }
    // The event hands over a const view, so the one to drag is fetched from the storage by its id.
    Ref<MinerView> view = _gameplayViewStorage->GetMinerView(minerView.ViewModel()->Id());
    _dragHelper->StartDrag(*view);
}

void MergePanelSetup::OnStartDrag() { _isDragging.Set(true); }

void MergePanelSetup::OnEndDrag() { _isDragging.Set(false); }

void MergePanelSetup::OnDragging(const bool& value) {
    if (value) {
        Ref<MinerView> current = _dragHelper != nullptr ? _dragHelper->Current() : Ref<MinerView>();
        if (!current || current->ViewModel() == nullptr) {
            return;
        }
        const MinerViewModel* dragged = current->ViewModel().get();
        for (const auto& [miner, slot] : _slotsByMiners) {
            // The dragged miner is in the map too and would match its own level, so it is skipped
            // by address.
            if (miner == dragged || miner->Level() != dragged->Level()) {
                continue;
            }
            const CellPtr& cell = CellAt(slot);
            if (std::find(_animatingCells.begin(), _animatingCells.end(), cell) == _animatingCells.end()) {
                _highlightedCells.push_back(cell);
            }
        }
        for (const auto& cell : _highlightedCells) {
            cell->SetHighlight(true);
        }
    } else {
        // Clears exactly the cells lit when the drag began, so a cell whose miner has since moved
        // or gone is switched off as well.
        for (const auto& cell : _highlightedCells) {
            cell->SetHighlight(false);
        }
        _highlightedCells.clear();
    }
}

void MergePanelSetup::OnDrop(const CellView& cellView) {
    // A drop that follows no miner drag (another element's drag ending over the field) moves nothing.
    if (!_dragHelper->IsDropOfCurrentDrag()) {
        return;
    }
    _dragHelper->EndDrag();
    // Read after EndDrag, so this relies on the helper still naming the miner that was just
    // dropped.
    Ref<MinerView> current = _dragHelper->Current();
    const CellPtr& cell = cellView.ViewModel();
    if (current && current->ViewModel() != nullptr && cell != nullptr) {
        const MinerPtr& miner = current->ViewModel();
        const bool animating = std::find(_animatingCells.begin(), _animatingCells.end(), cell) != _animatingCells.end();
        // The connector's events (OnOrvels among them) arrive synchronously inside Drop: after it,
        // touch no state of the dragged miner but what the refusal below needs.
        const bool accepted = !animating && _minerFieldConnector->Drop(miner->Id(), cell->Id());
        // An animating cell refuses by itself, as the && above then skips the connector.
        if (!accepted) {
            // Find gives null for a miner no longer on the field, and then there is no slot to
            // send it back to.
            if (const std::int32_t* slot = _slotsByMiners.Find(miner.get()); slot != nullptr) {
                _mergePanelViewModel->ResetMiner(miner, *slot);
            }
        }
    }
    // Depends only on the cell's power, so the coins also play for a drop that was refused.
    if (cell != nullptr && cell->Powered().Value()) {
        PlayEffect(_coinEffect, cellView.Rect().Position(), 5.0f);
    }
}

// Helpers.

const MergePanelSetup::CellPtr& MergePanelSetup::CellAt(std::int32_t slot) const {
    // Throws instead of returning null, so callers may use the cell without a test.
    if (slot < 0 || static_cast<std::size_t>(slot) >= _cells.size()) {
        throw std::out_of_range("No cell at slot " + std::to_string(slot));
    }
    // The reference points into _cells and does not survive AddCell growing the vector.
    return _cells[static_cast<std::size_t>(slot)];
}

MergePanelSetup::MinerPtr MergePanelSetup::MinerAt(std::int32_t slot) const {
    for (const auto& miner : _miners) {
        if (_slotsByMiners.At(miner.get()) == slot) {
            return miner;
        }
    }
    // An empty slot is a normal answer here, unlike a slot without a cell in CellAt.
    return nullptr;
}

void MergePanelSetup::ReleaseAnimating(const CellPtr& cell) {
    // Erases one entry at most: a cell with two animations running is listed twice and stays
    // blocked until both have released it. A cell not listed is ignored.
    if (auto found = std::find(_animatingCells.begin(), _animatingCells.end(), cell); found != _animatingCells.end()) {
        _animatingCells.erase(found);
    }
}

void MergePanelSetup::PlayEffect(const Platform::Engine::Template<Platform::UI::ParticleBurst>& effect,
                                 Platform::Engine::Vec3 position, float lifetime) {
    if (!effect || !_effectsContainer) {
        return;
    }
    Platform::UI::ParticleBurst& burst = effect.Instantiate(*_effectsContainer);
    burst.Rect().SetPosition(position);
    burst.Play();
    // The destruction is scheduled with the start of the effect, so no list of running bursts has
    // to be kept.
    Platform::Engine::Destroy(burst.GetGameObject(), lifetime);
}

} // namespace UI::MergePanel
