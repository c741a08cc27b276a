/*
 * Turns a tween's linear progress into eased progress, and eases into names and back. Evaluate
 * settles both ends itself and leaves the values between them to tweeny's formulas; the two name
 * lookups search one shared table, so they agree with each other.
 */
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <array>
#include <utility>

#include <tweeny/easing.h>

namespace Platform::Tween {
namespace {

using tweeny::easing;

// A new ease needs a row here, a case in Eased and a larger array size; without the row it has no
// name and cannot be found by one.
constexpr std::array<std::pair<Ease, std::string_view>, 13> Names{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
}};

// Running each formula from 0 to 1 makes its result the eased fraction itself: at t = 0.5 InQuad
// gives 0.25 and OutQuad 0.75.
float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return easing::linear.run(t, 0.0f, 1.0f);
    case Ease::InSine: return easing::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine: return easing::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine: return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuad: return easing::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad: return easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic: return easing::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic: return easing::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic: return easing::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc: return easing::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc: return easing::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc: return easing::circularInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact whatever rounding the formula has (sin and cos of pi/2 are not).
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Eased(ease, t);
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : Names) {
        if (value == ease) {
            return name;
        }
    }
    // An ease without a row gives an empty view.
    return {};
}

std::optional<Ease> EaseByName(std::string_view name) {
    // The match is exact, case included: "OutQuad" is found, "outquad" gives nullopt.
    auto found = std::find_if(Names.begin(), Names.end(), [&](const auto& entry) { return entry.second == name; });
    if (found == Names.end()) {
        return std::nullopt;
    }
    return found->first;
}

} // namespace Platform::Tween
