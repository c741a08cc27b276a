#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Container/Lifetime.h"
#include "Core/Common.DI/TypeName.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform::Container {

// The list of interfaces a class declares for BindInterfaces<T>() without naming them at the
// binding: `using Interfaces = Platform::Container::Implements<IResourceHelper>;`.
template <typename... Interfaces>
struct Implements {};

template <typename T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};

// The dependency-injection container of the run-wide context and of each scene.
//
//     auto root = DiContainer::CreateRoot();
//     root->Bind<SessionData>(Lifetime::Single);                 // to itself
//     auto scene = root->CreateChild();                          // falls back to root
//     scene->Bind<IGameCommandProcessor, AddMinerProcessor>(Lifetime::Transient);
//     scene->Bind<IGameCommandProcessor, OrvelsProcessor>(Lifetime::Transient);  // a collection
//     scene->BindInterfaces<ResourceHelper, IResourceHelper>(Lifetime::Single);
//     scene->BindInstance<SetOfLocations>(locations);
//     auto loop = scene->Resolve<GameLoop>();
//
// Objects are built by constructor injection from their `Dependencies` declaration
// (Core/Common.DI/Inject.h), arguments resolved left to right, depth first, so creation order is
// deterministic. An object the container makes that declares `SetupDependencies` then receives
// its `Setup` call; scene behaviours get theirs through Inject(behaviour).
//
// A container that binds a service hides its parent's bindings of that service; a service bound
// nowhere in this container resolves through the parent. A binding made in the parent builds its
// objects from the parent's bindings. Single instances are made on first resolution, never at
// binding. Failures throw ResolutionException naming the types; a constructor's own exception
// passes through and leaves a single instance unmade, to be tried again by the next resolution.
//
// Main thread only, no locks. Bindings may be added while a resolution runs (a factory may bind).
class DiContainer : public std::enable_shared_from_this<DiContainer> {
public:
    // Makes the object for a type-erased binding. It gets the container that holds the binding
    // and returns a pointer to the service type (not to a derived class) as void.
    using Factory = std::function<std::shared_ptr<void>(DiContainer&)>;

    static std::shared_ptr<DiContainer> CreateRoot();
    std::shared_ptr<DiContainer> CreateChild();
    const std::shared_ptr<DiContainer>& Parent() const { return _parent; }

    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // --- Type-erased bindings and resolution (for adapters that know types only at run time).

    void Register(std::type_index service, Lifetime lifetime, Factory factory);
    void RegisterInstance(std::type_index service, std::shared_ptr<void> instance);
    std::shared_ptr<void> Resolve(std::type_index service);
    // Every binding of the service, in binding order; empty when there is none.
    std::vector<std::shared_ptr<void>> ResolveAll(std::type_index service);
    bool HasBinding(std::type_index service) const;

    // --- Typed bindings.

    // T to itself.
    template <typename T>
    void Bind(Lifetime lifetime) {
        Bind<T, T>(lifetime);
    }

    // TService to TImplementation. Repeated bindings of one service form its ordered collection.
    template <typename TService, typename TImplementation>
    void Bind(Lifetime lifetime) {
        static_assert(std::is_base_of_v<TService, TImplementation>,
                      "the implementation must derive from the service");
        CheckConstructible<TImplementation>();
        Register(typeid(TService), lifetime, [](DiContainer& container) -> std::shared_ptr<void> {
            std::shared_ptr<TService> service = container.Instantiate<TImplementation>();
            return service;
        });
    }

    // TImplementation to each of the given interfaces (with none given, to those of its
    // `Interfaces` declaration). Single: the interfaces share one object.
    template <typename TImplementation, typename... TInterfaces>
    void BindInterfaces(Lifetime lifetime) {
        if constexpr (sizeof...(TInterfaces) == 0) {
            static_assert(DeclaresInterfaces<TImplementation>,
                          "name the interfaces or declare `using Interfaces = Implements<...>;`");
            BindInterfacesOf<TImplementation>(lifetime, typename TImplementation::Interfaces{});
        } else {
            BindInterfacesOf<TImplementation>(lifetime, Implements<TInterfaces...>{});
        }
    }

    // TImplementation to itself and to its interfaces, sharing one object when Single.
    template <typename TImplementation, typename... TInterfaces>
    void BindInterfacesAndSelf(Lifetime lifetime) {
        if constexpr (sizeof...(TInterfaces) == 0) {
            static_assert(DeclaresInterfaces<TImplementation>,
                          "name the interfaces or declare `using Interfaces = Implements<...>;`");
            BindInterfacesOf<TImplementation>(
                lifetime, Prepend<TImplementation>(typename TImplementation::Interfaces{}));
        } else {
            BindInterfacesOf<TImplementation>(lifetime,
                                              Implements<TImplementation, TInterfaces...>{});
        }
    }

    // The given object as TService (`BindInstance<IEventListener>(bus)`); it receives no
    // injection from the container.
    template <typename TService, typename T = TService>
    requires std::is_convertible_v<T*, TService*>
    void BindInstance(std::shared_ptr<T> instance) {
        std::shared_ptr<TService> service = std::move(instance);
        RegisterInstance(typeid(TService), std::move(service));
    }

    // --- Typed resolution.

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(Resolve(typeid(T)));
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& object : ResolveAll(typeid(T))) {
            all.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return all;
    }

    template <typename T>
    bool HasBinding() const {
        return HasBinding(typeid(T));
    }

    // Makes a new T from this container's bindings without binding it, and calls its Setup if it
    // declares one.
    template <typename T>
    std::shared_ptr<T> Instantiate() {
        CheckConstructible<T>();
        std::shared_ptr<T> object = Construct<T>(typename Common::DI::DependenciesOf<T>::Type{});
        Inject(*object);
        return object;
    }

    // Calls the object's Setup with the dependencies of its `SetupDependencies` declaration;
    // an object without one is left alone.
    template <typename T>
    void Inject(T& object) {
        if constexpr (Common::DI::DeclaresSetupDependencies<T>) {
            CallSetup(object, typename T::SetupDependencies{});
        }
    }

    // A type-erased binding in progress, for the error trail and circular dependency checks.
    struct Binding;

private:
    DiContainer() = default;

    template <typename D>
    struct ArgumentResolver {
        static Common::DI::ArgumentType<D> Resolve(DiContainer& container) {
            return container.Resolve<D>();
        }
    };
    template <typename I>
    struct ArgumentResolver<Common::DI::All<I>> {
        static Common::DI::ArgumentType<Common::DI::All<I>> Resolve(DiContainer& container) {
            return container.ResolveAll<I>();
        }
    };

    template <typename T>
    struct ConstructibleFrom : std::false_type {};
    template <typename... D>
    struct ConstructibleFrom<Common::DI::Inject<D...>> {
        template <typename T>
        static constexpr bool For = std::is_constructible_v<T, Common::DI::ArgumentType<D>...>;
    };

    template <typename T>
    static constexpr void CheckConstructible() {
        static_assert(!std::is_abstract_v<T>,
                      "an abstract class cannot be made; bind an implementation");
        static_assert(
            ConstructibleFrom<typename Common::DI::DependenciesOf<T>::Type>::template For<T>,
            "the constructor does not take the arguments that `Dependencies` declares");
    }

    template <typename T, typename... D>
    std::shared_ptr<T> Construct(Common::DI::Inject<D...>) {
        // A braced list evaluates left to right, so dependencies are made in declaration order.
        std::tuple<Common::DI::ArgumentType<D>...> arguments{
            ArgumentResolver<D>::Resolve(*this)...};
        return std::apply(
            [](auto&&... values) { return std::make_shared<T>(std::move(values)...); },
            std::move(arguments));
    }

    template <typename T, typename... D>
    void CallSetup(T& object, Common::DI::Inject<D...>) {
        static_assert(
            requires(T & o, Common::DI::ArgumentType<D>... values) {
                o.Setup(std::move(values)...);
            },
            "Setup does not take the arguments that `SetupDependencies` declares");
        std::tuple<Common::DI::ArgumentType<D>...> arguments{
            ArgumentResolver<D>::Resolve(*this)...};
        std::apply([&object](auto&&... values) { object.Setup(std::move(values)...); },
                   std::move(arguments));
    }

    template <typename First, typename... Rest>
    static Implements<First, Rest...> Prepend(Implements<Rest...>) {
        return {};
    }

    template <typename TImplementation, typename... TInterfaces>
    void BindInterfacesOf(Lifetime lifetime, Implements<TInterfaces...>) {
        static_assert((std::is_base_of_v<TInterfaces, TImplementation> && ...),
                      "the class must derive from every interface it is bound to");
        CheckConstructible<TImplementation>();
        if (lifetime == Lifetime::Transient) {
            (Bind<TInterfaces, TImplementation>(lifetime), ...);
            return;
        }
        auto shared = std::make_shared<std::shared_ptr<TImplementation>>();
        (Register(typeid(TInterfaces), Lifetime::Single,
                  [shared](DiContainer& container) -> std::shared_ptr<void> {
                      if (!*shared) {
                          *shared = container.Instantiate<TImplementation>();
                      }
                      std::shared_ptr<TInterfaces> service = *shared;
                      return service;
                  }),
         ...);
    }

    using BindingList = std::vector<std::shared_ptr<Binding>>;
    struct Found {
        DiContainer* owner = nullptr;
        BindingList bindings;
    };
    Found Find(std::type_index service);
    std::shared_ptr<void> Provide(DiContainer& owner, Binding& binding);
    void Add(std::shared_ptr<Binding> binding);

    std::shared_ptr<DiContainer> _parent;
    std::map<std::type_index, BindingList> _bindings;
    // The bindings being made right now, outermost first; shared by a container and its
    // descendants, since one resolution may cross them.
    std::shared_ptr<std::vector<const Binding*>> _resolving;
};

} // namespace Platform::Container
