#pragma once

namespace Platform::Tween {

// The plain vectors the tweens animate; the scene bindings convert to and from the scene's types.
struct Float2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Float2&, const Float2&) = default;
};

struct Float3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Float3&, const Float3&) = default;
};

// A colour as red, green, blue and alpha in [0, 1].
struct Float4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    friend bool operator==(const Float4&, const Float4&) = default;
};

inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Float2 Lerp(const Float2& a, const Float2& b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Float3 Lerp(const Float3& a, const Float3& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Float4 Lerp(const Float4& a, const Float4& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}

} // namespace Platform::Tween
