/*
 * Works out where a rectangle lies, in its parent and in the world, from its anchors, pivot, size
 * delta, anchored position, rotation and scale. Sizes flow down from the root: a rectangle needs
 * its parent's size, and a root takes the screen's. The size setters raise one shape revision
 * shared by all rectangles, which makes every kept LocalRect stale at once; moving, turning and
 * scaling leave it alone. The world setters work backwards: they take the ancestors' share out of
 * the world value and store the rest in the local field.
 */
#include "Platform/Engine/RectTransform.h"

#include <array>
#include <cstddef>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {

RectTransform& Component::Rect() const { return _gameObject->Rect(); }

void RectTransform::SetSizeDelta(Vec2 value) {
    if (_sizeDelta == value) {
        return;
    }
    _sizeDelta = value;
    MarkChanged();
    // Raised before the layouts are told, so that a size read from here on is worked out anew.
    ShapesChanged();
    Changed();
}

void RectTransform::SetFixedSize(Vec2 size) {
    // The point between the anchors that the pivot is placed from. Collapsing both anchors onto it
    // keeps the pivot in place: anchors 0 and 1 with pivot 0.25 both become 0.25.
    Vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    if (!(_anchorMin == anchor && _anchorMax == anchor)) {
        _anchorMin = _anchorMax = anchor;
        MarkChanged();
        ShapesChanged();
    }
    SetSizeDelta(size);
}

void RectTransform::Changed() {
    // A layout group of this object places its children by this object's size, and one of the
    // parent places this object by its size.
    GameObject& object = GetGameObject();
    object.NotifyLayoutChanged();
    if (GameObject* parent = object.Parent(); parent != nullptr) {
        parent->NotifyLayoutChanged();
    }
}

RectF RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    if (parent != nullptr) {
        return parent->Rect().LocalRect();
    }
    Vec2 screen = GetGameObject().OwnerScene().OwnerRuntime().ScreenSize();
    return {0.0f, 0.0f, screen.x, screen.y};
}

RectF RectTransform::LocalRect() const {
    // Each rectangle depends on all those above it: without the kept one, every call walked them
    // all, and every parent's again.
    if (_rectRevision == _shapeRevision) {
        return _rect;
    }
    // Anchors 0 to 1 in a parent 800 wide with a size delta of -20 give 800 * 1 - 20 = 780, and
    // pivot 0.5 puts the left edge at -390. The revisions start unequal, so the first call always
    // gets here.
    Vec2 parentSize = ParentRect().Size();
    Vec2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _rectRevision = _shapeRevision;
    return _rect;
}

Vec3 RectTransform::LocalPosition() const { return LocalPositionIn(ParentRect()); }

Vec3 RectTransform::LocalPositionIn(const RectF& parent) const {
    // A parent of 800 by 600 with a centred pivot has its corner at (-400, -300); anchors at 0 and
    // an anchored position of (10, 20) then give (-390, -280).
    Vec2 anchorReference = parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    return {anchorReference.x + _anchoredPosition.x, anchorReference.y + _anchoredPosition.y, _anchoredPosition.z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    Vec3 current = LocalPosition();
    // The anchor reference does not depend on the anchored position, so shifting by the difference
    // lands exactly on the wanted position.
    AssignMarked(_anchoredPosition, _anchoredPosition + (position - current));
}

Affine2 RectTransform::ParentToWorld() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->Rect().LocalToWorld() : Affine2{};
}

Affine2 RectTransform::LocalToWorld() const {
    // One walk from the root down, placing each rectangle in the one above: asking each parent
    // for its own map and rectangle would walk the ancestors again at every level. The sums
    // are those of LocalPosition and LocalRect, in the same order.
    constexpr std::size_t MaxDepth = 32;
    std::array<const RectTransform*, MaxDepth> chain{};
    std::size_t depth = 0;
    for (const GameObject* at = &GetGameObject(); at != nullptr; at = at->Parent()) {
        // The chain is full and ancestors remain: this level is composed alone and the parent
        // starts a walk of its own. At 33 levels the parent's walk just fits.
        if (depth == MaxDepth) {
            Vec3 local = LocalPosition();
            return ParentToWorld() * Affine2::Compose(local.XY(), _localRotation, _localScale.XY());
        }
        chain[depth++] = &at->Rect();
    }
    const Vec2 screen = chain[depth - 1]->GetGameObject().OwnerScene().OwnerRuntime().ScreenSize();
    RectF parent{0.0f, 0.0f, screen.x, screen.y};
    Affine2 world{};
    for (std::size_t i = depth; i-- > 0;) {
        const RectTransform& rect = *chain[i];
        const Vec2 span = rect._anchorMax - rect._anchorMin;
        const Vec2 anchorReference = parent.Min() + parent.Size() * (rect._anchorMin + span * rect._pivot);
        const Vec2 local{anchorReference.x + rect._anchoredPosition.x, anchorReference.y + rect._anchoredPosition.y};
        // The ancestors' map stands on the left, so a point goes through the local placement
        // first. Scale enters only the map; the rectangle handed down stays unscaled.
        world = world * Affine2::Compose(local, rect._localRotation, rect._localScale.XY());
        const Vec2 size = parent.Size() * span + rect._sizeDelta;
        parent = {-rect._pivot.x * size.x, -rect._pivot.y * size.y, size.x, size.y};
    }
    return world;
}

Vec3 RectTransform::Position() const {
    Vec2 world = LocalToWorld().Apply({0.0f, 0.0f});
    float z = _anchoredPosition.z;
    for (const GameObject* at = GetGameObject().Parent(); at != nullptr; at = at->Parent()) {
        // Depths are added as they are: no ancestor's scale or rotation alters them.
        z += at->Rect()._anchoredPosition.z;
    }
    return {world.x, world.y, z};
}

void RectTransform::SetPosition(Vec3 world) {
    Vec2 local = ParentToWorld().Inverse().Apply(world.XY());
    Vec3 current = LocalPosition();
    // The sum Position() makes of the depths, without the walk for its x and y.
    float z = _anchoredPosition.z;
    for (const GameObject* at = GetGameObject().Parent(); at != nullptr; at = at->Parent()) {
        z += at->Rect()._anchoredPosition.z;
    }
    float parentZ = z - _anchoredPosition.z;
    // With ancestors' depths summing to 5, a world z of 8 stores 3 here.
    AssignMarked(_anchoredPosition, Vec3{_anchoredPosition.x + (local.x - current.x),
                                               _anchoredPosition.y + (local.y - current.y), world.z - parentZ});
}

float RectTransform::Rotation() const {
    float rotation = _localRotation;
    for (const GameObject* at = GetGameObject().Parent(); at != nullptr; at = at->Parent()) {
        rotation += at->Rect()._localRotation;
    }
    return rotation;
}

void RectTransform::SetRotation(float worldDegrees) {
    // The bracket is the ancestors' sum: under parents turned by 30 degrees, a world rotation of
    // 90 stores 60.
    AssignMarked(_localRotation, worldDegrees - (Rotation() - _localRotation));
}

Vec3 RectTransform::ParentLossyScale() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->Rect().LossyScale() : Vec3{1.0f, 1.0f, 1.0f};
}

Vec3 RectTransform::LossyScale() const {
    Vec3 parent = ParentLossyScale();
    return {parent.x * _localScale.x, parent.y * _localScale.y, parent.z * _localScale.z};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // Testing in local space lets an upright rectangle check serve for turned and scaled objects
    // too.
    Vec2 local = WorldToLocal().Apply(world);
    return LocalRect().Contains(local);
}

Vec2 RectTransform::WorldPointOf(Vec2 normalized) const {
    RectF rect = LocalRect();
    return LocalToWorld().Apply({rect.x + rect.width * normalized.x, rect.y + rect.height * normalized.y});
}

} // namespace Platform::Engine
