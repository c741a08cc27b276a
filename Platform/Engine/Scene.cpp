/*
 * Grows a scene's list of shared root objects and searches the trees below them by name, in stored
 * order.
 */
#include "Platform/Engine/Scene.h"

#include <functional>

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/Runtime.h"

namespace Platform::Engine {

Scene::Scene(Runtime& runtime, std::string name, std::shared_ptr<Container::DiContainer> container)
    : _runtime(runtime), _name(std::move(name)), _container(std::move(container)) {}

void Scene::AddInstaller(std::shared_ptr<Container::InstallerBase> installer) {
    // A null installer is dropped here, so it never enters the list.
    if (installer != nullptr) {
        _installers.push_back(std::move(installer));
    }
}

// Members are destroyed in reverse declaration order: the scene lets go of its roots before its
// installers and container.
Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
    auto root = std::make_shared<GameObject>(*this, std::move(name));
    // Taken before the move empties root; the object lives on the heap, so the reference survives
    // a reallocation of _roots.
    GameObject& result = *root;
    _roots.push_back(std::move(root));
    result.MarkChanged();
    return result;
}

GameObject* Scene::Find(const std::string& name) const {
    std::function<GameObject*(GameObject&)> search = [&](GameObject& at) -> GameObject* {
        // A parent is tested before its children: with roots A (child X) and X, Find("X") returns
        // A's child, not the second root.
        if (at.Name() == name) {
            return &at;
        }
        for (const auto& child : at.Children()) {
            if (GameObject* found = search(*child); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    };
    for (const auto& root : _roots) {
        if (GameObject* found = search(*root); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Platform::Engine
