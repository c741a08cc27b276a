#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Core/Common.DI/IServiceProvider.h"
#include "Core/Common.DI/Inject.h"

namespace Common::DI {

// One constructor dependency as a registration records it, for checks before anything is made.
struct ServiceDependency {
    const std::type_info* type;
    bool all; // every registration (All<I>) rather than exactly one
};

namespace Detail {

template <typename D>
struct DependencyInfo {
    static ServiceDependency Get() { return {&typeid(D), false}; }
    static std::shared_ptr<D> Resolve(IServiceProvider& provider) { return provider.Resolve<D>(); }
};

template <typename I>
struct DependencyInfo<All<I>> {
    static ServiceDependency Get() { return {&typeid(I), true}; }
    static std::vector<std::shared_ptr<I>> Resolve(IServiceProvider& provider) { return provider.ResolveAll<I>(); }
};

template <typename T, typename Dependencies>
struct Constructor;

template <typename T, typename... Ds>
struct Constructor<T, Inject<Ds...>> {
    static_assert(std::is_constructible_v<T, ArgumentType<Ds>...>,
                  "the constructor does not take what the class's Dependencies declare");

    static std::shared_ptr<T> Make(IServiceProvider& provider) {
        // A braced list resolves the arguments left to right, so creation order is fixed.
        std::tuple<ArgumentType<Ds>...> arguments{DependencyInfo<Ds>::Resolve(provider)...};
        return std::apply([](auto&&... values) { return std::make_shared<T>(std::move(values)...); },
                          std::move(arguments));
    }

    static std::vector<ServiceDependency> List() { return {DependencyInfo<Ds>::Get()...}; }
};

} // namespace Detail

// Makes a T by constructor injection, resolving what T::Dependencies declares (the default
// constructor when T declares nothing), in declaration order.
template <typename T>
std::shared_ptr<T> Construct(IServiceProvider& provider) {
    return Detail::Constructor<T, typename DependenciesOf<T>::Type>::Make(provider);
}

// What Construct<T> resolves.
template <typename T>
std::vector<ServiceDependency> DependencyList() {
    return Detail::Constructor<T, typename DependenciesOf<T>::Type>::List();
}

} // namespace Common::DI
