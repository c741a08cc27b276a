#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Image.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <utility>

namespace UI::Launch {

// The launch screen's progress indicator. The launch sequence waits on the backend and cannot say
// how far it is, so the indicator shows activity, not a share: a lit segment that sweeps to and
// fro inside its track while the scene lives.
class LaunchProgressBar final : public Platform::Engine::Behaviour {
public:
    // The segment's share of the track's width.
    static constexpr float SegmentShare = 0.32f;
    // Seconds of one sweep from one end to the other.
    static constexpr float SweepSeconds = 0.9f;

    struct Parts {
        // A child of the track, anchored at the track's left edge.
        Platform::Engine::Ref<Platform::UI::Image> segment;
    };

    explicit LaunchProgressBar(Parts parts) : _segment(std::move(parts.segment)) {
        ::Utils::MVVM::RequiredParts("LaunchProgressBar")(_segment, "segment");
    }

    void Update() override;

    // The segment's left edge as a share of the track's width at a time since the start.
    static float SegmentStart(float seconds);

private:
    Platform::Engine::Ref<Platform::UI::Image> _segment;
    float _seconds = 0.0f;
};

} // namespace UI::Launch
