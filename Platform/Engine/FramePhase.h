#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Platform::Engine {

class FrameClock;

// The phases of one frame, in order. Hooks added for a phase run at its start: input backends
// feed raw events in Input (they are then dispatched to the objects), the HTTP client and other
// platform services poll in Continuations, the tween engine advances in Tweens, the renderer
// draws in Draw. End runs after the frame's destructions.
enum class FramePhase : std::uint8_t { Input, Update, Continuations, Tweens, LateUpdate, Draw, End };
inline constexpr std::size_t FramePhaseCount = static_cast<std::size_t>(FramePhase::End) + 1;

using FrameHook = std::function<void(const FrameClock&)>;
using HookId = std::uint64_t;

} // namespace Platform::Engine
