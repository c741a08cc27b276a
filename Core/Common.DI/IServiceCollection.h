#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Common.DI/Construction.h"
#include "Core/Common.DI/IServiceProvider.h"

namespace Common::DI {

enum class Lifetime {
    Transient, // a new object for every resolution or injection
    Single,    // one object, made on first need, shared by every resolution
    Instance,  // the given object
};

// One registration in type-erased form. The factory's and the instance's pointers point at the
// service type's subobject, so a provider turns them back with a static cast.
struct ServiceRegistration {
    const std::type_info* service = nullptr;
    const std::type_info* implementation = nullptr;
    Lifetime lifetime = Lifetime::Transient;
    bool collectionItem = false;
    std::function<std::shared_ptr<void>(IServiceProvider&)> factory; // Transient and Single
    std::shared_ptr<void> instance;                                  // Instance
    std::vector<ServiceDependency> dependencies;                     // what the factory resolves
};

// Passed to Register and RegisterInstance: the registration joins its service's collection instead of
// standing alone.
inline constexpr bool CollectionItem = true;

// Registration of services, through which each layer of the game core composes itself. The one
// virtual primitive takes a type-erased registration; the templates build it:
//
//     container.Register<BoxService>();                                 // transient, as itself
//     container.Register<IBonusApplier, GemsBonusApplier>(CollectionItem); // joins IBonusApplier's collection
//     container.RegisterSingleton<MinerRepository>();
//     container.RegisterSingleton<IClock, Clock>();
//     container.RegisterInstance<IEventListener<GameEvent>>(bus);
//
// Several registrations of one service form its collection, resolved in registration order.
// Classes are made by constructor injection from their `Dependencies` declaration (Inject.h).
class IServiceCollection {
public:
    virtual ~IServiceCollection() = default;

    virtual void AddRegistration(ServiceRegistration registration) = 0;
    // Checks the registrations once they are all made.
    virtual void Verify() = 0;

    template <typename TConcrete>
    void Register() {
        Add<TConcrete, TConcrete>(Lifetime::Transient, false);
    }

    template <typename TService, typename TImplementation>
    void Register(bool collectionItem = false) {
        Add<TService, TImplementation>(Lifetime::Transient, collectionItem);
    }

    template <typename TConcrete>
    void RegisterSingleton() {
        Add<TConcrete, TConcrete>(Lifetime::Single, false);
    }

    template <typename TService, typename TImplementation>
    void RegisterSingleton() {
        Add<TService, TImplementation>(Lifetime::Single, false);
    }

    // An empty instance pointer throws std::invalid_argument.
    template <typename TService>
    void RegisterInstance(std::shared_ptr<TService> instance, bool collectionItem = false) {
        if (!instance) {
            throw std::invalid_argument("RegisterInstance needs an object");
        }
        ServiceRegistration registration;
        registration.service = &typeid(TService);
        const TService& object = *instance;
        registration.implementation = &typeid(object);
        registration.lifetime = Lifetime::Instance;
        registration.collectionItem = collectionItem;
        registration.instance = std::static_pointer_cast<void>(std::move(instance));
        AddRegistration(std::move(registration));
    }

private:
    template <typename TService, typename TImplementation>
    void Add(Lifetime lifetime, bool collectionItem) {
        static_assert(std::is_class_v<TImplementation> && !std::is_abstract_v<TImplementation>,
                      "a registered implementation must be a concrete class");
        static_assert(std::is_same_v<TService, TImplementation> || std::derived_from<TImplementation, TService>,
                      "the implementation must derive from the service");
        ServiceRegistration registration;
        registration.service = &typeid(TService);
        registration.implementation = &typeid(TImplementation);
        registration.lifetime = lifetime;
        registration.collectionItem = collectionItem;
        registration.factory = [](IServiceProvider& provider) -> std::shared_ptr<void> {
            std::shared_ptr<TService> service = Construct<TImplementation>(provider);
            return std::static_pointer_cast<void>(std::move(service));
        };
        registration.dependencies = DependencyList<TImplementation>();
        AddRegistration(std::move(registration));
    }
};

} // namespace Common::DI
