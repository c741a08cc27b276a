/*
 * Holds a plain RGBA value whose default is opaque white; Clear is transparent black, and equality
 * compares the floats exactly, so nearly equal colours differ.
 */
#pragma once

namespace Platform::Engine {

// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace Platform::Engine
