#pragma once

#include <cstdint>

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector.h"

namespace Platform::Engine {

// The rectangle of a UI object, placed in its parent's rectangle (a root object is placed in the
// screen, whose lower-left corner is the origin; y grows upwards). World units are pixels of the
// reference resolution, so a world position and a pointer position compare directly.
//
// The local position of the pivot is: parent rectangle's lower-left corner + parent size *
// (anchorMin + (anchorMax - anchorMin) * pivot) + anchored position; the size is parent size *
// (anchorMax - anchorMin) + sizeDelta. Rotation is about z, in degrees, kept as set (whole turns
// beyond 360 are not folded).
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return {_anchoredPosition.x, _anchoredPosition.y}; }
    Vec3 AnchoredPosition3D() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec3 LocalScale() const { return _localScale; }
    float LocalRotation() const { return _localRotation; }

    void SetAnchorMin(Vec2 value) { AssignShape(_anchorMin, value); }
    void SetAnchorMax(Vec2 value) { AssignShape(_anchorMax, value); }
    void SetAnchors(Vec2 min, Vec2 max) {
        AssignShape(_anchorMin, min);
        AssignShape(_anchorMax, max);
    }
    void SetPivot(Vec2 value) { AssignShape(_pivot, value); }
    void SetAnchoredPosition(Vec2 value) {
        AssignMarked(_anchoredPosition, Vec3{value.x, value.y, _anchoredPosition.z});
    }
    void SetAnchoredPosition3D(Vec3 value) { AssignMarked(_anchoredPosition, value); }
    void SetSizeDelta(Vec2 value);
    void SetLocalScale(Vec3 value) { AssignMarked(_localScale, value); }
    void SetLocalRotation(float degrees) { AssignMarked(_localRotation, degrees); }

    // Sets anchors to one point so that SizeDelta is the size.
    void SetFixedSize(Vec2 size);

    // The rectangle in this object's own space (the pivot at the origin).
    RectF LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    // The pivot's position in the parent's space (z is the anchored position's z).
    Vec3 LocalPosition() const;
    // The same, given the parent's LocalRect (or the screen for a root), for a walk over siblings.
    Vec3 LocalPositionIn(const RectF& parent) const;
    void SetLocalPosition(Vec3 position);

    // World placement: the pivot's position, the summed z rotation, the product of the scales.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    // The maps from this object's space to world space and back.
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Whether a world point lies in this rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

    // Every rectangle keeps the LocalRect it computed until some size may have changed: an anchor,
    // pivot or size delta anywhere, a parent or scene given, the screen resized. Those call this.
    static void ShapesChanged() noexcept { ++_shapeRevision; }
    // World position of a point given relative to this rectangle (0,0 lower-left, 1,1 upper-right).
    Vec2 WorldPointOf(Vec2 normalized) const;

private:
    RectF ParentRect() const;
    Affine2 ParentToWorld() const;
    Vec3 ParentLossyScale() const;
    void Changed();
    void AssignShape(Vec2& field, Vec2 value) {
        if (!(field == value)) {
            field = value;
            MarkChanged();
            ShapesChanged();
        }
    }

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec3 _anchoredPosition{};
    Vec2 _sizeDelta{100.0f, 100.0f};
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
    float _localRotation = 0.0f;
    mutable std::uint64_t _rectRevision = 0;
    mutable RectF _rect{};
    static inline std::uint64_t _shapeRevision = 1;
};

} // namespace Platform::Engine
