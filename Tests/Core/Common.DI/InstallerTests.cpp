/*
 * Checks the order in which Installer::Install does its work, using a factory that writes each
 * call it receives into a log. The installer asks the factory for its collection, runs the
 * bootstrappers from GetDependencies in turn, then its own InstallBindings, then Verify, and ends
 * by fetching the provider. Factory and installer append to one shared vector, so a single
 * comparison checks both the calls and their order. That vector must outlive both, as each keeps
 * only a reference to it. The last test runs an installer over a plain ServiceContainer and checks
 * what resolves.
 */
#include "Core/Common.DI/Installer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common.DI/Bootstrapper.h"
#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Common.DI/TypeName.h"

namespace {

using namespace Common::DI;

// Records the calls an installer makes on its collection.
class RecordingFactory : public IServiceFactory, public IServiceCollection {
public:
    explicit RecordingFactory(std::vector<std::string>& log) : _log(log) {}
    // Returns this object and not the inner container, so that registrations pass through
    // AddRegistration below and are logged before they are forwarded.
    IServiceCollection& GetServiceCollection() override {
        _log.push_back("GetServiceCollection");
        return *this;
    }
    IServiceProvider& GetServiceProvider() override {
        _log.push_back("GetServiceProvider");
        return _container;
    }
    void AddRegistration(ServiceRegistration registration) override {
        // The name has to be read before the next line moves the registration away.
        _log.push_back("register " + TypeName(*registration.service));
        _container.AddRegistration(std::move(registration));
    }
    void Verify() override {
        _log.push_back("Verify");
        // The call is logged before the throw, so a failing Verify still shows as the last entry.
        if (failVerify) {
            throw std::runtime_error("verify failed");
        }
    }
    bool failVerify = false;

private:
    std::vector<std::string>& _log;
    ServiceContainer _container;
};

struct StateMarker {};
struct EventsMarker {};
struct OwnMarker {};

// Registers a single type, so each of these bootstrappers adds exactly one "register" line to the
// log.
template <typename Marker>
class MarkerBootstrapper : public Bootstrapper {
protected:
    void Bootstrap() override { container->Register<Marker>(); }
};

class FailingBootstrapper : public Bootstrapper {
protected:
    void Bootstrap() override { throw std::runtime_error("bootstrap failed"); }
};

// The constructor arguments shape the dependency list: layers 2 with failing true gives
// StateMarker, the failing bootstrapper, EventsMarker; layers 0 with failing false gives an empty
// list.
class TestInstaller : public Installer {
public:
    TestInstaller(std::shared_ptr<IServiceFactory> factory, std::vector<std::string>& log, int layers, bool failing)
        : Installer(std::move(factory)), _log(log), _layers(layers), _failing(failing) {}

protected:
    std::vector<std::unique_ptr<IBootstrapper>> GetDependencies() override {
        std::vector<std::unique_ptr<IBootstrapper>> bootstrappers;
        if (_layers > 0) {
            bootstrappers.push_back(std::make_unique<MarkerBootstrapper<StateMarker>>());
        }
        // Sits between the two marker layers, so a log with State but without Events shows that
        // the run stopped at the throw.
        if (_failing) {
            bootstrappers.push_back(std::make_unique<FailingBootstrapper>());
        }
        if (_layers > 1) {
            bootstrappers.push_back(std::make_unique<MarkerBootstrapper<EventsMarker>>());
        }
        return bootstrappers;
    }
    void InstallBindings() override {
        _log.push_back("InstallBindings");
        _container.Register<OwnMarker>();
    }

private:
    std::vector<std::string>& _log;
    int _layers;
    bool _failing;
};

using Log = std::vector<std::string>;
// These names come from the template form of TypeName, while RecordingFactory names the service
// stored in the registration. The log comparisons need both forms to give the same text.
const std::string State = "register " + TypeName<StateMarker>();
const std::string Events = "register " + TypeName<EventsMarker>();
const std::string Own = "register " + TypeName<OwnMarker>();

TEST(InstallerTest, RunsBootstrappersInOrderThenBindingsThenVerifyAndReturnsTheProvider) {
    Log log;
    auto factory = std::make_shared<RecordingFactory>(log);
    TestInstaller installer(factory, log, 2, false);
    std::shared_ptr<IServiceProvider> provider = installer.Install();
    EXPECT_EQ(log, (Log{"GetServiceCollection", State, Events, "InstallBindings", Own, "Verify", "GetServiceProvider"}));
    ASSERT_NE(provider, nullptr);
    // EventsMarker came in through the second bootstrapper and the logging collection, yet it
    // resolves because each registration was forwarded to the inner container.
    EXPECT_NE(provider->Resolve<EventsMarker>(), nullptr);

    // The provider keeps the factory alive.
    std::weak_ptr<RecordingFactory> weak = factory;
    factory.reset();
    EXPECT_FALSE(weak.expired());
}

TEST(InstallerTest, WithoutBootstrappersStillInstallsVerifiesAndReturnsTheProvider) {
    Log log;
    TestInstaller installer(std::make_shared<RecordingFactory>(log), log, 0, false);
    EXPECT_NE(installer.Install(), nullptr);
    EXPECT_EQ(log, (Log{"GetServiceCollection", "InstallBindings", Own, "Verify", "GetServiceProvider"}));
}

TEST(InstallerTest, AFailingStepEndsInstall) {
    Log log;
    TestInstaller failingLayer(std::make_shared<RecordingFactory>(log), log, 2, true);
    EXPECT_THROW(failingLayer.Install(), std::runtime_error);
    EXPECT_EQ(log, (Log{"GetServiceCollection", State}));

    log.clear();
    auto factory = std::make_shared<RecordingFactory>(log);
    factory->failVerify = true;
    TestInstaller failingVerify(factory, log, 0, false);
    EXPECT_THROW(failingVerify.Install(), std::runtime_error);
    // Verify as the last entry also shows that GetServiceProvider was not called after the throw.
    EXPECT_EQ(log.back(), "Verify");
}

TEST(InstallerTest, WorksOverTheServiceContainer) {
    class Root : public Installer {
    public:
        explicit Root(std::shared_ptr<IServiceFactory> factory) : Installer(std::move(factory)) {}

    protected:
        std::vector<std::unique_ptr<IBootstrapper>> GetDependencies() override {
            std::vector<std::unique_ptr<IBootstrapper>> layers;
            layers.push_back(std::make_unique<MarkerBootstrapper<StateMarker>>());
            return layers;
        }
        // A singleton here, against the plain Register in MarkerBootstrapper: below, two resolves
        // of OwnMarker compare equal, while two of StateMarker differ.
        void InstallBindings() override { _container.RegisterSingleton<OwnMarker>(); }
    };
    Root root(std::make_shared<ServiceContainer>());
    auto provider = root.Install();
    EXPECT_EQ(provider->Resolve<OwnMarker>(), provider->Resolve<OwnMarker>());
    EXPECT_NE(provider->Resolve<StateMarker>(), provider->Resolve<StateMarker>());
}

} // namespace
