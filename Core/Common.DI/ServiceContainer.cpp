/*
 * Keeps registrations in one list and makes objects from them on demand. Adding one files its
 * index under the service type; resolving looks the indexes up and passes them to Make, whose
 * factories call back into the same container for their constructor arguments. The registrations
 * being made form a stack, which is how a cycle is noticed. Entries are referred to by index
 * because the list can move its storage when it grows.
 */
#include "Core/Common.DI/ServiceContainer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Core/Common.DI/TypeName.h"

namespace Common::DI {

namespace {

// Adds the service only when it differs from the implementation, in the form "Clock (as IClock)".
std::string Describe(const ServiceRegistration& registration) {
    std::string text = TypeName(*registration.implementation);
    if (*registration.implementation != *registration.service) {
        text += " (as " + TypeName(*registration.service) + ")";
    }
    return text;
}

// Pops the registration off the resolution stack however its making ends.
class ResolvingGuard final {
public:
    // Guards must nest strictly, because the destructor pops the last index without checking that
    // it is its own.
    ResolvingGuard(std::vector<std::size_t>& stack, std::size_t index) : _stack(stack) { _stack.push_back(index); }
    ~ResolvingGuard() { _stack.pop_back(); }
    ResolvingGuard(const ResolvingGuard&) = delete;
    ResolvingGuard& operator=(const ResolvingGuard&) = delete;

private:
    std::vector<std::size_t>& _stack;
};

} // namespace

void ServiceContainer::AddRegistration(ServiceRegistration registration) {
    if (registration.service == nullptr || registration.implementation == nullptr) {
        throw std::invalid_argument("A registration needs its service and implementation types");
    }
    // The lifetime decides which field is required: an instance for Instance, a factory for the
    // other two.
    bool made = registration.lifetime == Lifetime::Instance ? registration.instance != nullptr
                                                            : static_cast<bool>(registration.factory);
    if (!made) {
        throw std::invalid_argument("A registration of " + TypeName(*registration.service) +
                                    " has neither a factory nor an instance");
    }
    std::type_index key(*registration.service);
    // The size before the push is the new entry's position, so the first registration gets index
    // 0.
    _byService[key].push_back(_entries.size());
    _entries.push_back(Entry{std::move(registration), nullptr});
}

// Returns null for a type that was never registered. The pointer may dangle after the next
// AddRegistration, so don't hold it while a factory runs.
const std::vector<std::size_t>* ServiceContainer::RegistrationsOf(const std::type_info& service) const {
    return _byService.Find(std::type_index(service));
}

std::size_t ServiceContainer::RegistrationCount(const std::type_info& service) const {
    const std::vector<std::size_t>* indexes = RegistrationsOf(service);
    return indexes == nullptr ? 0 : indexes->size();
}

// Only counts registrations and calls no factory, so a circular dependency is not reported here
// but in Make.
void ServiceContainer::Verify() {
    for (const Entry& entry : _entries) {
        for (const ServiceDependency& dependency : entry.registration.dependencies) {
            if (dependency.all) {
                continue; // an empty collection is a valid one
            }
            std::size_t count = RegistrationCount(*dependency.type);
            // The same rule as ResolveService applies: two registrations are as unusable as none
            // for a single dependency.
            if (count != 1) {
                throw ServiceException(Describe(entry.registration) + " needs " + TypeName(*dependency.type) +
                                       (count == 0 ? ", which has no registration"
                                                   : ", which has " + std::to_string(count) + " registrations"));
            }
        }
    }
}

std::shared_ptr<void> ServiceContainer::ResolveService(const std::type_info& service) {
    const std::vector<std::size_t>* indexes = RegistrationsOf(service);
    if (indexes == nullptr || indexes->empty()) {
        throw ServiceException("No registration satisfies a resolution of " + TypeName(service));
    }
    if (indexes->size() > 1) {
        throw ServiceException("A resolution of " + TypeName(service) + " is ambiguous: it has " +
                               std::to_string(indexes->size()) + " registrations");
    }
    return Make((*indexes)[0]);
}

std::vector<std::shared_ptr<void>> ServiceContainer::ResolveServices(const std::type_info& service) {
    std::vector<std::shared_ptr<void>> services;
    const std::vector<std::size_t>* found = RegistrationsOf(service);
    if (found == nullptr) {
        return services;
    }
    // Copied: making a service may register more (the map may move its storage).
    std::vector<std::size_t> indexes = *found;
    services.reserve(indexes.size());
    for (std::size_t index : indexes) {
        services.push_back(Make(index));
    }
    return services;
}

std::shared_ptr<void> ServiceContainer::Make(std::size_t index) {
    Entry& entry = _entries[index];
    if (entry.registration.lifetime == Lifetime::Instance) {
        return entry.registration.instance;
    }
    // Filled for Single entries only, so a Transient one goes on to its factory each time.
    if (entry.single) {
        return entry.single;
    }
    // If A needs B and B needs A, the stack holds A and B when A comes up again, and the message
    // reads "A -> B -> A". The chain starts at the outermost open registration, even when that one
    // is not part of the cycle.
    if (std::find(_resolving.begin(), _resolving.end(), index) != _resolving.end()) {
        std::string chain;
        for (std::size_t open : _resolving) {
            chain += Describe(_entries[open].registration) + " -> ";
        }
        throw ServiceException("Circular dependency: " + chain + Describe(entry.registration));
    }
    // The factory is copied out: it may register services, which can move the entries.
    auto factory = entry.registration.factory;
    Lifetime lifetime = entry.registration.lifetime;
    std::shared_ptr<void> made;
    {
        // If the factory throws, the guard still pops the index and nothing is stored, so a later
        // resolution starts afresh.
        ResolvingGuard guard(_resolving, index);
        made = factory(*this);
    }
    if (lifetime == Lifetime::Single) {
        // Indexes the list again, since `entry` may refer to moved storage once the factory has
        // run.
        _entries[index].single = made;
    }
    return made;
}

} // namespace Common::DI
