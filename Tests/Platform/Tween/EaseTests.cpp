/*
 * Checks the easing curves against formulas written out here in double precision, and checks the
 * lookup between eases and their names. One table pairs each ease under test with its formula, and
 * the three tests walk that table, so a new row gets the curve, end-point and name checks
 * together.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include "Platform/Tween/Ease.h"

namespace Platform::Tween {
namespace {

struct EaseCase {
    Ease ease;
    std::function<double(double)> formula;
};

constexpr double Pi = std::numbers::pi;

const EaseCase EaseCases[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InSine, [](double t) { return 1.0 - std::cos(t * Pi / 2.0); }},
    {Ease::OutSine, [](double t) { return std::sin(t * Pi / 2.0); }},
    {Ease::InCirc, [](double t) { return 1.0 - std::sqrt(1.0 - t * t); }},
    {Ease::OutQuad, [](double t) { return 1.0 - (1.0 - t) * (1.0 - t); }},
    {Ease::InOutCubic, [](double t) { return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0; }},
};

TEST(EaseTest, EachEaseFollowsItsStandardFormula) {
    const float times[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const auto& c : EaseCases) {
        for (float t : times) {
            // These times are exact in binary, so widening t to double adds no error, and the
            // tolerance is left for the float result of Evaluate.
            EXPECT_NEAR(Evaluate(c.ease, t), c.formula(t), 1e-6) << EaseName(c.ease) << " at t = " << t;
        }
    }
}

TEST(EaseTest, EndsAreExactAndOutsideTimesAreClamped) {
    for (const auto& c : EaseCases) {
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f) << EaseName(c.ease);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << EaseName(c.ease);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << EaseName(c.ease);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << EaseName(c.ease);
    }
}

TEST(EaseTest, DefaultIsOutQuadAndNamesRoundTrip) {
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    for (const auto& c : EaseCases) {
        EXPECT_EQ(EaseByName(EaseName(c.ease)), c.ease);
    }
    // An unknown name gives an empty optional, not the default ease.
    EXPECT_FALSE(EaseByName("outquad").has_value());
}

} // namespace
} // namespace Platform::Tween
