#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace Common::DI {

// Resolution of services. The virtual primitives work on type-erased pointers, each pointing at
// the service type's own subobject; the templates give them their types:
//
//     std::shared_ptr<GameLoop> loop = provider.Resolve<GameLoop>();
//     std::vector<std::shared_ptr<IBonusApplier>> appliers = provider.ResolveAll<IBonusApplier>();
//
// Resolve fails with ServiceException naming the type when no single registration satisfies it.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    // The one registration of `service`, made as its lifetime says.
    virtual std::shared_ptr<void> ResolveService(const std::type_info& service) = 0;
    // Every registration of `service` in registration order, each made as its lifetime says.
    virtual std::vector<std::shared_ptr<void>> ResolveServices(const std::type_info& service) = 0;

    template <typename TService>
    std::shared_ptr<TService> Resolve() {
        return std::static_pointer_cast<TService>(ResolveService(typeid(TService)));
    }

    template <typename TService>
    std::vector<std::shared_ptr<TService>> ResolveAll() {
        std::vector<std::shared_ptr<void>> erased = ResolveServices(typeid(TService));
        std::vector<std::shared_ptr<TService>> services;
        services.reserve(erased.size());
        for (std::shared_ptr<void>& service : erased) {
            services.push_back(std::static_pointer_cast<TService>(std::move(service)));
        }
        return services;
    }
};

} // namespace Common::DI
