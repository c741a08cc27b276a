#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {

// A template of objects (the stand-in for an editor's prefab): a builder that makes a fresh copy
// as the last child of a parent, with its components, local placement and references to its own
// parts set, and returns its root component of type T (or the root object for T = GameObject).
// The copy's behaviours that declare SetupDependencies get their Setup from the parent's scene
// container; then they wake, before Instantiate returns, if the copy is active in the hierarchy.
template <typename T>
class Template {
public:
    using Builder = std::function<T&(GameObject& parent)>;

    Template() = default;
    explicit Template(Builder builder) : _builder(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(_builder); }

    T& Instantiate(GameObject& parent) const {
        if (!_builder) {
            throw std::logic_error("The template is not set");
        }
        Runtime& runtime = parent.OwnerScene().OwnerRuntime();
        T* made = nullptr;
        GameObject* root = nullptr;
        {
            Runtime::ActivationPause pause(runtime);
            made = &_builder(parent);
            if constexpr (std::is_same_v<T, GameObject>) {
                root = made;
            } else {
                root = &made->GetGameObject();
            }
            if (const auto& container = parent.OwnerScene().GetContainer(); container != nullptr) {
                runtime.InjectObject(*root, *container);
            }
        }
        if (!runtime.IsActivationPaused()) {
            runtime.RefreshActivation(*root);
        }
        return *made;
    }

private:
    Builder _builder;
};

} // namespace Platform::Engine
