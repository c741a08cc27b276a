#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common.DI/Inject.h"
#include "Platform/Container/DiContainer.h"
#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RectTransform.h"

namespace Platform::Engine {

class Runtime;
class Scene;

// A scene object: a name, an active flag, a parent and ordered children, and components (the
// first one is always its RectTransform). It is owned by its parent, or by its scene when it is a
// root; hold it through Ref<GameObject>.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The own flag, and whether it and every ancestor are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activation wakes the behaviours that have not woken yet, synchronously, before returning.
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    Scene& OwnerScene() const { return *_scene; }
    std::size_t ChildCount() const { return _children.size(); }
    // Throws std::out_of_range for an index outside 0..ChildCount()-1.
    GameObject& Child(std::size_t index) const;
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    bool IsChildOf(const GameObject& ancestor) const;

    // Re-parents this object (nullptr: a root of its scene). With worldPositionStays the world
    // position, rotation, scale and size are kept; otherwise the local placement is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Draw order among roots: lower first; equal orders keep their creation order.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) {
        if (_sortOrder != order) {
            _sortOrder = order;
            MarkChanged();
        }
    }

    // The change mark's revisions (see ChangeMark) at which the object itself last changed what
    // it shows (its placement, activity, parent or components' looks, which place or show its whole
    // subtree too), and at which anything in its subtree did (itself, a descendant, or the
    // membership or order of children anywhere below). A drawer that saw the subtree at a later
    // revision saw it as it is.
    std::uint64_t OwnRevision() const { return _ownRevision; }
    std::uint64_t TreeRevision() const { return _treeRevision; }
    // Raises the change mark for a change of this object, here and up its parents.
    void MarkChanged() noexcept;
    // Raises the change mark for a change of which children this object has, or of their order.
    void MarkChildrenChanged() noexcept;

    GameObject& CreateChild(std::string name);

    RectTransform& Rect() const { return *_rect; }

    // A behaviour whose class declares SetupDependencies receives its Setup call from the
    // scene's container when the scene loads (or when its template is copied), before it wakes.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        if constexpr (Common::DI::DeclaresSetupDependencies<T>) {
            component->_setupInjector = [](Container::DiContainer& container, Component& self) {
                container.Inject(static_cast<T&>(self));
            };
        }
        Attach(component);
        return result;
    }

    // The first component of type T (or derived), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !match->IsDestroyed()) {
                return match;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !match->IsDestroyed()) {
                found.push_back(match);
            }
        }
        return found;
    }

    // Depth-first, this object first; inactive objects are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>(); own != nullptr) {
            return own;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* at = this; at != nullptr; at = at->_parent) {
            if (T* found = at->GetComponent<T>(); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    Ref<GameObject> SelfRef() { return Ref<GameObject>(*this); }

private:
    friend class Runtime;
    friend class Scene;
    friend class RectTransform;

    void Attach(std::shared_ptr<Component> component);
    void DetachFromParent();
    void MoveToScene(Scene& scene);
    void NotifyLayoutChanged();
    // Puts the change mark's revision on this object's subtree and each parent's.
    void MarkSubtrees() noexcept;
    Runtime& OwnerRuntime() const;

    Scene* _scene;
    std::string _name;
    GameObject* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    RectTransform* _rect = nullptr;
    bool _activeSelf = true;
    std::uint64_t _ownRevision = 0;
    std::uint64_t _treeRevision = 0;
    bool _activeInHierarchy = true;
    int _sortOrder = 0;
};

} // namespace Platform::Engine
