#pragma once

#include "Core/Common.DI/IBootstrapper.h"
#include "Core/Common.DI/IServiceCollection.h"

namespace Common::DI {

// Base of the one bootstrapper per core layer: Bootstrap(container) keeps the collection in
// `container` and calls the layer's own Bootstrap(), which registers through it.
//
//     class EventsLayerBootstrapper : public Common::DI::Bootstrapper {
//     protected:
//         void Bootstrap() override { container->RegisterSingleton<EventDispatcherService>(); }
//     };
class Bootstrapper : public IBootstrapper {
public:
    void Bootstrap(IServiceCollection& collection) final {
        container = &collection;
        Bootstrap();
    }

protected:
    Bootstrapper() = default;
    virtual void Bootstrap() = 0;

    IServiceCollection* container = nullptr;
};

} // namespace Common::DI
