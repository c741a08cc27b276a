#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Container/DiContainer.h"
#include "Platform/Container/InstallerBase.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Engine {

class Runtime;

// A set of root objects loaded and unloaded together. The runtime keeps two: the run-wide
// scene, which outlives every other, and the scene loaded last by name.
class Scene {
public:
    Scene(Runtime& runtime, std::string name, std::shared_ptr<Container::DiContainer> container);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Runtime& OwnerRuntime() const { return _runtime; }

    GameObject& CreateRoot(std::string name);

    // The scene's container: a child of the run-wide one (the run-wide scene uses that one).
    const std::shared_ptr<Container::DiContainer>& GetContainer() const { return _container; }
    // Installers run when the scene has been built, before its behaviours are injected and wake.
    void AddInstaller(std::shared_ptr<Container::InstallerBase> installer);
    // Adds a behaviour that is an installer too to one of the scene's objects and registers it
    // among the installers, which share the object's hold on it.
    template <typename T, typename... Args>
    T& AddInstallerComponent(GameObject& object, Args&&... args) {
        T& installer = object.AddComponent<T>(std::forward<Args>(args)...);
        AddInstaller(std::shared_ptr<Container::InstallerBase>(installer.shared_from_this(), &installer));
        return installer;
    }
    const std::vector<std::shared_ptr<Container::InstallerBase>>& Installers() const { return _installers; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }

    // The first object of that name, depth-first over the roots, inactive ones included.
    GameObject* Find(const std::string& name) const;

    // Every component of type T in the scene, depth-first, inactive objects included.
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            Collect(*root, found);
        }
        return found;
    }

private:
    friend class GameObject;
    friend class Runtime;

    template <typename T>
    static void Collect(const GameObject& object, std::vector<T*>& found) {
        for (T* component : object.GetComponents<T>()) {
            found.push_back(component);
        }
        for (const auto& child : object.Children()) {
            Collect(*child, found);
        }
    }

    Runtime& _runtime;
    std::string _name;
    std::shared_ptr<Container::DiContainer> _container;
    std::vector<std::shared_ptr<Container::InstallerBase>> _installers;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

} // namespace Platform::Engine
