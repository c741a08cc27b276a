#pragma once

#include <cstdint>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"
#include "Scripts/UI/MergePanel/MinerView.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Utils {

// The drag layer: lifts the dragged miner view onto itself, lets it follow the pointer slightly
// enlarged, and puts it back into the cell it came from when the pointer is released. Its
// per-frame update runs only while a drag is under way.
class DragHelper final : public Platform::Engine::Behaviour {
public:
    DragHelper() = default;
    DragHelper(float scaleFactor, float lerpFactor) : _scaleFactor(scaleFactor), _lerpFactor(lerpFactor) {}

    // The miner of the latest drag, kept after the drag ended until the next one starts.
    Platform::Engine::Ref<MergePanel::MinerView> Current() const { return _current; }
    ::Utils::Reactive::IReactiveSubscription<>& StartDragEvent() { return _startDragEvent; }
    ::Utils::Reactive::IReactiveSubscription<>& EndDragEvent() { return _endDragEvent; }

    bool IsDragging() const { return Enabled(); }
    // Whether a drop arriving now belongs to a miner drag: one under way, or one that ended in
    // this very frame (the release and the drop come in the same frame).
    bool IsDropOfCurrentDrag() const;

    // A drag still under way when another starts is ended first, so that no miner stays behind
    // on the drag layer.
    void StartDrag(MergePanel::MinerView& current);
    void OnDrag();
    void EndDrag();

    void Awake() override;
    void Update() override;

private:
    float _scaleFactor = 1.25f;
    float _lerpFactor = 20.0f;
    Platform::Engine::Ref<MergePanel::MinerView> _current;
    Platform::Engine::Ref<Platform::Engine::GameObject> _parent;
    Platform::Engine::Vec3 _targetScale{1.0f, 1.0f, 1.0f};
    Platform::Engine::Vec3 _target{};
    ::Utils::Reactive::ReactiveEvent<> _startDragEvent;
    ::Utils::Reactive::ReactiveEvent<> _endDragEvent;
    bool _endedAtAll = false;
    std::uint64_t _endedAtFrame = 0;
};

} // namespace UI::Utils
