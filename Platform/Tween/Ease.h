#pragma once

#include <optional>
#include <string_view>

namespace Platform::Tween {

// The eases by their standard names. Each maps a tween's progress t in [0, 1] to the eased
// fraction of the way from start to end (0 at t = 0, 1 at t = 1).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
};

// The ease of every tween that names none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);
std::optional<Ease> EaseByName(std::string_view name);

} // namespace Platform::Tween
