/*
 * Finds the bindings of a type in the nearest container that has some, walking from a child up to
 * the root, and makes or reuses the object. Resolve and ResolveAll both go through Find and then
 * Provide, which runs the factory with the container that owns the binding. The whole tree shares
 * one stack of bindings being made, so a cycle is caught even when it crosses containers.
 */
#include "Platform/Container/DiContainer.h"

#include "Platform/Container/ResolutionException.h"

#include <stdexcept>

namespace Platform::Container {

struct DiContainer::Binding {
    std::type_index service;
    std::string name;
    Lifetime lifetime;
    Factory factory;
    // Checked before the factory, so a given instance needs none.
    std::shared_ptr<void> instance;  // a single instance once made, or the given instance
};

namespace {

using Common::DI::TypeName;

// Marks a binding as being made for as long as it lives, so a dependency on it is caught.
class ResolvingScope {
public:
    ResolvingScope(std::vector<const DiContainer::Binding*>& stack,
                   const DiContainer::Binding& binding)
        : _stack(stack) {
        _stack.push_back(&binding);
    }
    ~ResolvingScope() { _stack.pop_back(); }
    // A copy would pop the stack a second time and unmark a binding still being made.
    ResolvingScope(const ResolvingScope&) = delete;
    ResolvingScope& operator=(const ResolvingScope&) = delete;

private:
    std::vector<const DiContainer::Binding*>& _stack;
};

} // namespace

std::shared_ptr<DiContainer> DiContainer::CreateRoot() {
    std::shared_ptr<DiContainer> root(new DiContainer());
    // The one stack of the tree is made here; children only share it.
    root->_resolving = std::make_shared<std::vector<const Binding*>>();
    return root;
}

std::shared_ptr<DiContainer> DiContainer::CreateChild() {
    std::shared_ptr<DiContainer> child(new DiContainer());
    // The child keeps its parent alive, while the parent holds no pointer back.
    child->_parent = shared_from_this();
    child->_resolving = _resolving;
    return child;
}

void DiContainer::Register(std::type_index service, Lifetime lifetime, Factory factory) {
    if (!factory) {
        throw std::invalid_argument("The binding of " + TypeName(service) + " has no factory");
    }
    Add(std::make_shared<Binding>(
        Binding{service, TypeName(service), lifetime, std::move(factory), nullptr}));
}

void DiContainer::RegisterInstance(std::type_index service, std::shared_ptr<void> instance) {
    if (!instance) {
        throw std::invalid_argument("The instance bound as " + TypeName(service) + " is empty");
    }
    Add(std::make_shared<Binding>(
        Binding{service, TypeName(service), Lifetime::Single, nullptr, std::move(instance)}));
}

void DiContainer::Add(std::shared_ptr<Binding> binding) {
    // A second registration of a type is added beside the first, not in its place; Resolve then
    // refuses the type and ResolveAll gives both in order of registration.
    _bindings[binding->service].push_back(std::move(binding));
}

// True also for a type with several bindings, for which Resolve throws.
bool DiContainer::HasBinding(std::type_index service) const {
    for (const DiContainer* container = this; container != nullptr;
         container = container->_parent.get()) {
        if (container->_bindings.count(service) != 0) {
            return true;
        }
    }
    return false;
}

// The nearest container hides those above it, with no merging: with two bindings in the parent and
// one in the child, a search from the child finds just the one.
DiContainer::Found DiContainer::Find(std::type_index service) {
    for (DiContainer* container = this; container != nullptr;
         container = container->_parent.get()) {
        auto it = container->_bindings.find(service);
        if (it != container->_bindings.end()) {
            // A copy: a factory may add bindings while these are being made.
            return Found{container, it->second};
        }
    }
    return Found{};
}

namespace {

// With A and B being made and A asked for again, the text is "A -> B -> A".
std::string Trail(const std::vector<const DiContainer::Binding*>& stack, const std::string& last) {
    std::string trail;
    for (const DiContainer::Binding* binding : stack) {
        trail += binding->name + " -> ";
    }
    return trail + last;
}

} // namespace

std::shared_ptr<void> DiContainer::Resolve(std::type_index service) {
    Found found = Find(service);
    if (found.bindings.empty()) {
        std::string message = "No binding satisfies " + TypeName(service);
        if (!_resolving->empty()) {
            message += " (resolving " + Trail(*_resolving, TypeName(service)) + ")";
        }
        throw ResolutionException(message);
    }
    if (found.bindings.size() > 1) {
        throw ResolutionException(std::to_string(found.bindings.size()) + " bindings of " +
                                  TypeName(service) +
                                  " where one was asked for; take them all as a collection");
    }
    return Provide(*found.owner, *found.bindings.front());
}

// A type without bindings gives an empty list, not an exception.
std::vector<std::shared_ptr<void>> DiContainer::ResolveAll(std::type_index service) {
    Found found = Find(service);
    std::vector<std::shared_ptr<void>> all;
    all.reserve(found.bindings.size());
    for (const auto& binding : found.bindings) {
        all.push_back(Provide(*found.owner, *binding));
    }
    return all;
}

std::shared_ptr<void> DiContainer::Provide(DiContainer& owner, Binding& binding) {
    // Comes before the cycle check, so a finished single object can be asked for while other
    // bindings are being made.
    if (binding.instance) {
        return binding.instance;
    }
    auto& stack = *_resolving;
    for (const Binding* making : stack) {
        // Compares bindings by address, not by type, so another binding of the same type is no
        // cycle.
        if (making == &binding) {
            throw ResolutionException("Circular dependency: " + Trail(stack, binding.name));
        }
    }
    std::shared_ptr<void> object;
    {
        // The inner block ends the mark as soon as the factory returns or throws; a mark left
        // behind would make the next request look circular.
        ResolvingScope scope(stack, binding);
        object = binding.factory(owner);
    }
    if (!object) {
        throw ResolutionException("The binding of " + binding.name + " made no object");
    }
    // Stored only after the factory succeeds, so a failed attempt leaves the binding empty and the
    // next request runs the factory again. Other lifetimes make a new object each time.
    if (binding.lifetime == Lifetime::Single) {
        binding.instance = object;
    }
    return object;
}

} // namespace Platform::Container
