#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Common::DI {

// How a class tells a container what its constructor takes, once, checked at compile time:
//
//     class IncomeService {
//     public:
//         using Dependencies = Common::DI::Inject<PlayerStateService, Common::DI::All<IBonusApplier>>;
//         IncomeService(std::shared_ptr<PlayerStateService>, std::vector<std::shared_ptr<IBonusApplier>>);
//     };
//
// A plain type `D` is passed as std::shared_ptr<D>; `All<I>` is every registration of `I`, in
// registration order, as std::vector<std::shared_ptr<I>>. A class without `Dependencies` is made
// with its default constructor. Scene behaviours declare `SetupDependencies` the same way for
// their injected `Setup` method.
template <typename... Dependencies>
struct Inject {};

template <typename T>
struct All {
    using Type = T;
};

template <typename D>
struct Argument {
    using Type = std::shared_ptr<D>;
};

template <typename T>
struct Argument<All<T>> {
    using Type = std::vector<std::shared_ptr<T>>;
};

template <typename D>
using ArgumentType = typename Argument<D>::Type;

template <typename T>
concept DeclaresDependencies = requires { typename T::Dependencies; };

template <typename T>
concept DeclaresSetupDependencies = requires { typename T::SetupDependencies; };

template <typename T>
struct DependenciesOf {
    using Type = Inject<>;
};

template <DeclaresDependencies T>
struct DependenciesOf<T> {
    using Type = typename T::Dependencies;
};

} // namespace Common::DI
