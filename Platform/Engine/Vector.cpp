/*
 * Builds, inverts and chains 2D affine maps.
 */
#include "Platform/Engine/Vector.h"

#include <numbers>

namespace Platform::Engine {

// Scales first, then rotates counter-clockwise, then translates. With 90 degrees and scale (2, 3),
// the vector (1, 0) becomes about (0, 2).
Affine2 Affine2::Compose(Vec2 translation, float rotationDegrees, Vec2 scale) {
    double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
    float cosine = static_cast<float>(std::cos(radians));
    float sine = static_cast<float>(std::sin(radians));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
}

Affine2 Affine2::Inverse() const {
    float determinant = a * d - b * c;
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        // The NaN translation makes mapped points NaN, so RectF::Contains returns false.
        return {0.0f, 0.0f, 0.0f, 0.0f, std::nanf(""), std::nanf("")};
    }
    float inv = 1.0f / determinant;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // Undoes the translation: scale 2 with tx 10 gives -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Applies i first, then o.
Affine2 operator*(const Affine2& o, const Affine2& i) {
    return {o.a * i.a + o.c * i.b,           o.b * i.a + o.d * i.b,
            o.a * i.c + o.c * i.d,           o.b * i.c + o.d * i.d,
            o.a * i.tx + o.c * i.ty + o.tx,  o.b * i.tx + o.d * i.ty + o.ty};
}

} // namespace Platform::Engine
