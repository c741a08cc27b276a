/*
 * Keeps the tree of scene objects: each object is held by a shared pointer in its parent's child
 * list or, without a parent, in its scene's root list, and points back to the parent with a raw
 * pointer. Changes to the tree raise the global change mark and stamp its revision on the objects
 * up to the root, so a changed subtree can be found from above. Layout controllers on the affected
 * parent are told of child changes, and the runtime is told of attached components and activity
 * changes.
 */
#include "Platform/Engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/LayoutController.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {

// The rectangle is linked by hand and not through Attach, so neither its OnAttached nor the
// runtime's is called for it. It is the first component, and _rect stays a plain pointer into that
// list.
GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
    auto rect = std::make_shared<RectTransform>();
    rect->_gameObject = this;
    _rect = rect.get();
    _components.push_back(std::move(rect));
    MarkChanged();
}

// If the revision was 7, it becomes 8 and is stamped as this object's own revision and as the tree
// revision of this object and its ancestors.
void GameObject::MarkChanged() noexcept {
    ChangeMark::Raise();
    _ownRevision = ChangeMark::Revision();
    MarkSubtrees();
}

// For a change in the list or order of children: the object's own revision stays as it was, and
// only the tree revisions move.
void GameObject::MarkChildrenChanged() noexcept {
    ChangeMark::Raise();
    MarkSubtrees();
}

// Call it after ChangeMark::Raise(), or the ancestors get a revision that was already current
// before the change.
void GameObject::MarkSubtrees() noexcept {
    const std::uint64_t revision = ChangeMark::Revision();
    for (GameObject* at = this; at != nullptr; at = at->_parent) {
        at->_treeRevision = revision;
    }
}

void Component::MarkChanged() const noexcept {
    if (_gameObject != nullptr) {
        _gameObject->MarkChanged();
    } else {
        ChangeMark::Raise();
    }
}

GameObject::~GameObject() = default;

Runtime& GameObject::OwnerRuntime() const { return _scene->OwnerRuntime(); }

GameObject& GameObject::Child(std::size_t index) const {
    if (index >= _children.size()) {
        throw std::out_of_range("Child index " + std::to_string(index) + " is out of range for '" + _name +
                                "' with " + std::to_string(_children.size()) + " children");
    }
    return *_children[index];
}

// The walk starts at the parent, so an object is not a child of itself; SetParent tests that case
// separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* at = _parent; at != nullptr; at = at->_parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_shared<GameObject>(*_scene, std::move(name));
    GameObject& result = *child;
    child->_parent = this;
    child->_activeInHierarchy = _activeInHierarchy;
    _children.push_back(std::move(child));
    // The constructor's mark ran before _parent was set and reached no ancestor; this one stamps
    // them.
    result.MarkChanged();
    NotifyLayoutChanged();
    return result;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed()) {
        throw std::logic_error("Cannot add a component to the destroyed object '" + _name + "'");
    }
    // The owner and the list entry come before the hooks, so that OnAttached can already use
    // GetGameObject() and find the component in its object. The runtime hears of it last.
    component->_gameObject = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    MarkChanged();
    added.OnAttached();
    OwnerRuntime().OnAttached(added);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    MarkChanged();
    if (_parent != nullptr) {
        _parent->NotifyLayoutChanged();
    }
    OwnerRuntime().OnActiveChanged(*this);
}

// Leaves _parent as it is, for the caller to change. Erasing drops the list's ownership, so a
// caller that goes on using the object must hold a shared pointer to it.
void GameObject::DetachFromParent() {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) {
        siblings.erase(it);
        if (_parent != nullptr) {
            _parent->MarkChildrenChanged();
        } else {
            ChangeMark::Raise();
        }
    }
    if (_parent != nullptr) {
        _parent->NotifyLayoutChanged();
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Naming the current parent changes nothing, not even the sibling order.
    if (parent == _parent) {
        return;
    }
    // A cycle would make the walks up the parents, as in MarkSubtrees, endless.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        throw std::invalid_argument("Cannot make '" + _name + "' a child of itself or of its own child");
    }
    if (parent != nullptr && parent->IsDestroyed()) {
        throw std::logic_error("Cannot move '" + _name + "' under a destroyed object");
    }
    // Read before the move, while the old parent still applies; used below when the world
    // placement is to stay.
    RectTransform& rect = *_rect;
    Vec3 worldPosition = rect.Position();
    float worldRotation = rect.Rotation();
    Vec3 worldScale = rect.LossyScale();
    Vec2 size = rect.Size();

    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Keeps the object alive between leaving the old list and entering the new one.
    std::shared_ptr<GameObject> self = *it;
    DetachFromParent();

    _parent = parent;
    RectTransform::ShapesChanged();
    if (parent != nullptr) {
        if (parent->_scene != _scene) {
            MoveToScene(*parent->_scene);
        }
        parent->_children.push_back(std::move(self));
        parent->NotifyLayoutChanged();
    } else {
        // Without a new parent the object becomes the last root of the scene it is already in.
        _scene->_roots.push_back(std::move(self));
    }
    // Needs the new _parent to reach the new ancestors; the old ones were stamped by
    // DetachFromParent.
    MarkChanged();

    if (worldPositionStays) {
        // Keep the size first: the anchored position depends on it through the pivot.
        Vec2 anchorSpan = rect.AnchorMax() - rect.AnchorMin();
        // The size delta is what the size adds to the anchors' span. With a width of 300 under a
        // parent 800 wide, anchors from 0 to 1 give 300 - 800 = -500, and anchors at one point
        // give 300.
        Vec2 parentSize = parent != nullptr ? parent->Rect().Size() : OwnerRuntime().ScreenSize();
        rect.SetSizeDelta(size - parentSize * anchorSpan);
        Vec3 parentScale = parent != nullptr ? parent->Rect().LossyScale() : Vec3{1.0f, 1.0f, 1.0f};
        // A world scale of 2 under a parent scale of 0.5 gives a local 4; under a parent scale of
        // 0 the world value is used undivided.
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        rect.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                            divide(worldScale.z, parentScale.z)});
        rect.SetRotation(worldRotation);
        rect.SetPosition(worldPosition);
    }
    OwnerRuntime().OnActiveChanged(*this);
}

// Each object holds its own scene pointer, so the whole subtree is walked. The lists of roots and
// children are left to the caller.
void GameObject::MoveToScene(Scene& scene) {
    _scene = &scene;
    RectTransform::ShapesChanged();
    for (auto& child : _children) {
        child->MoveToScene(scene);
    }
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    std::size_t current = SiblingIndex();
    // An index past the end means the last place, which SetAsLastSibling relies on by passing the
    // largest size_t.
    std::size_t target = std::min(index, siblings.size() - 1);
    if (current == target) {
        return;
    }
    std::shared_ptr<GameObject> self = siblings[current];
    // The target is the place in the finished list: moving A to 2 in A B C D erases it to B C D
    // and inserts it to give B C A D.
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), std::move(self));
    if (_parent != nullptr) {
        _parent->MarkChildrenChanged();
    } else {
        ChangeMark::Raise();
    }
    if (_parent != nullptr) {
        _parent->NotifyLayoutChanged();
    }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Only controllers on this object itself are told, not those further up. They must not attach
// components to it during the call, since that can invalidate the list being walked.
void GameObject::NotifyLayoutChanged() {
    for (const auto& component : _components) {
        if (auto* layout = dynamic_cast<ILayoutController*>(component.get()); layout != nullptr) {
            layout->OnChildrenChanged();
        }
    }
}

} // namespace Platform::Engine
