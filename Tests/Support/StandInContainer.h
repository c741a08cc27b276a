#pragma once

#include "Core/Common.DI/IServiceCollection.h"
#include "Core/Common.DI/IServiceFactory.h"
#include "Core/Common.DI/ServiceContainer.h"

#include <memory>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Tests::Support {

// A plain service container on which the test's objects stand in for an installer's bindings of
// the same services: the run-wide objects that the gameplay scene's parent container holds in
// the game, and the test's clock and dice in place of the core's. Everything else the installer
// registers is its own, so an installer run on it is the game's composition, not a copy of it.
class StandInContainer final : public Common::DI::IServiceFactory, public Common::DI::IServiceCollection {
public:
    // Before the installer runs. A stand-in joins no collection: registrations that do still go in.
    template <typename TService>
    void StandIn(std::shared_ptr<TService> instance) {
        _inner->RegisterInstance<TService>(std::move(instance));
        _standIns.insert(std::type_index(typeid(TService)));
    }

    Common::DI::IServiceCollection& GetServiceCollection() override { return *this; }
    Common::DI::IServiceProvider& GetServiceProvider() override { return *_inner; }

    void AddRegistration(Common::DI::ServiceRegistration registration) override {
        if (!registration.collectionItem && _standIns.contains(std::type_index(*registration.service))) {
            return;
        }
        _inner->AddRegistration(std::move(registration));
    }
    void Verify() override { _inner->Verify(); }

private:
    std::shared_ptr<Common::DI::ServiceContainer> _inner = std::make_shared<Common::DI::ServiceContainer>();
    std::set<std::type_index> _standIns;
};

} // namespace Tests::Support
