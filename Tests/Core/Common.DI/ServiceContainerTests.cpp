/*
 * Exercises the container with small fake types whose constructors append their names to one
 * shared list, so a test can check which objects were made and in what order. Types state what
 * they need through a Dependencies alias, and their constructors take shared pointers in the order
 * of that alias. A test registers types first, in some cases calls Verify, then resolves and
 * compares pointer identity, the creation list or the exception text. The fixture empties the list
 * and builds a new container for each test, so no registration or shared object carries over.
 */
#include "Core/Common.DI/ServiceContainer.h"

#include <gtest/gtest.h>

#include "Tests/Support/ThrownMessage.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Common.DI/Inject.h"
#include "Core/Common.DI/ServiceException.h"

namespace {

using namespace Common::DI;

// Kept at namespace scope because the container, not the test, calls the constructors that write
// here. Without the clear in SetUp, the exact-list comparisons would also see entries from earlier
// tests.
std::vector<std::string> g_made;

struct Clock {
    Clock() { g_made.push_back("Clock"); }
};

struct IApplier {
    virtual ~IApplier() = default;
    virtual std::string Name() const = 0;
};

// The virtual destructor and the array give this base a real size, which is what pushes the base
// after it away from the start of the object.
struct Padding {
    virtual ~Padding() = default;
    long filler[3] = {1, 2, 3};
};

// IApplier is not the first base, so its subobject sits at an offset inside the object.
struct GemsApplier : Padding, IApplier {
    GemsApplier() { g_made.push_back("GemsApplier"); }
    std::string Name() const override { return "gems"; }
};

struct MoneyApplier : IApplier {
    using Dependencies = Inject<Clock>;
    explicit MoneyApplier(std::shared_ptr<Clock> clock) : clock(std::move(clock)) { g_made.push_back("MoneyApplier"); }
    std::string Name() const override { return "money"; }
    std::shared_ptr<Clock> clock;
};

// All<IApplier> arrives as a vector of shared pointers, while the plain Clock arrives as a single
// one.
struct ApplierService {
    using Dependencies = Inject<Clock, All<IApplier>>;
    ApplierService(std::shared_ptr<Clock> clock, std::vector<std::shared_ptr<IApplier>> appliers)
        : clock(std::move(clock)), appliers(std::move(appliers)) {
        g_made.push_back("ApplierService");
    }
    std::shared_ptr<Clock> clock;
    std::vector<std::shared_ptr<IApplier>> appliers;
};

struct IDispatcher {
    virtual ~IDispatcher() = default;
};
struct IListener {
    virtual ~IListener() = default;
};
// With two polymorphic bases, the IDispatcher and IListener pointers to one Bus hold different
// addresses, so a stored pointer must be adjusted for each service.
struct Bus : IDispatcher, IListener {};

struct Unregistered {};
struct NeedsUnregistered {
    using Dependencies = Inject<Unregistered>;
    explicit NeedsUnregistered(std::shared_ptr<Unregistered>) {}
};

// Declared ahead because Chicken names Egg in its Inject list before Egg is defined; Egg then
// names Chicken, which closes the cycle.
struct Egg;
struct Chicken {
    using Dependencies = Inject<Egg>;
    explicit Chicken(std::shared_ptr<Egg>) {}
};
struct Egg {
    using Dependencies = Inject<Chicken>;
    explicit Egg(std::shared_ptr<Chicken>) {}
};

template <typename F>
std::string ServiceMessageOf(F&& action) {
    return TestSupport::ThrownMessage<ServiceException>(std::forward<F>(action));
}

class ServiceContainerTest : public ::testing::Test {
protected:
    void SetUp() override { g_made.clear(); }
    ServiceContainer container;
};

TEST_F(ServiceContainerTest, LifetimesDecideWhichObjectAResolutionGets) {
    container.Register<GemsApplier>();
    container.RegisterSingleton<Clock>();
    auto bus = std::make_shared<Bus>();
    container.RegisterInstance(bus);

    // Both temporaries live until the comparison is done, so the second object can't reuse the
    // address of the first and look equal by accident.
    EXPECT_NE(container.Resolve<GemsApplier>(), container.Resolve<GemsApplier>());
    // Clock is registered by now but missing from the list: registration alone doesn't construct
    // it.
    EXPECT_TRUE(g_made == std::vector<std::string>({"GemsApplier", "GemsApplier"})) << "singles are made lazily";
    EXPECT_EQ(container.Resolve<Clock>(), container.Resolve<Clock>());
    EXPECT_EQ(container.Resolve<Bus>(), bus);
}

TEST_F(ServiceContainerTest, CollectionsComeInRegistrationOrderAndPointAtTheServiceSubobject) {
    container.RegisterSingleton<Clock>();
    container.Register<IApplier, GemsApplier>(CollectionItem);
    container.Register<IApplier, MoneyApplier>(CollectionItem);
    container.Register<ApplierService>();
    // Verify makes nothing: the list checked below holds one entry per type, and a trial
    // construction would have added a second GemsApplier.
    container.Verify();

    auto service = container.Resolve<ApplierService>();
    ASSERT_EQ(service->appliers.size(), 2u);
    EXPECT_EQ(service->appliers[0]->Name(), "gems");
    EXPECT_EQ(service->appliers[1]->Name(), "money");
    // The static cast relies on the check just above that element 1 is the money applier. Equal
    // clocks show that the service and its nested dependency share the one single.
    EXPECT_EQ(service->clock, std::static_pointer_cast<MoneyApplier>(service->appliers[1])->clock);
    // Had the container stored the object's start address as an IApplier pointer, the virtual
    // calls and this cast would work on the Padding part.
    EXPECT_NE(dynamic_cast<GemsApplier*>(service->appliers[0].get()), nullptr);
    // Dependencies are made in declaration order, depth first.
    EXPECT_EQ(g_made, (std::vector<std::string>{"Clock", "GemsApplier", "MoneyApplier", "ApplierService"}));
    // Asking for all of an unregistered type gives an empty vector, whereas Resolve on the same
    // type throws.
    EXPECT_TRUE(container.ResolveAll<Unregistered>().empty());
}

TEST_F(ServiceContainerTest, OneInstanceUnderTwoServicesResolvesToThatObject) {
    auto bus = std::make_shared<Bus>();
    container.RegisterInstance<IDispatcher>(bus);
    container.RegisterInstance<IListener>(bus);
    // The static_cast yields the address of the base inside the Bus, so this checks the pointer
    // adjustment as well as the identity.
    EXPECT_EQ(container.Resolve<IDispatcher>().get(), static_cast<IDispatcher*>(bus.get()));
    EXPECT_EQ(container.Resolve<IListener>().get(), static_cast<IListener*>(bus.get()));
    EXPECT_THROW(container.RegisterInstance<IListener>(nullptr), std::invalid_argument);
}

TEST_F(ServiceContainerTest, SingleUnderAnInterfaceIsSharedAndMadeOnce) {
    container.RegisterSingleton<Clock>();
    container.RegisterSingleton<IApplier, MoneyApplier>();
    auto first = container.Resolve<IApplier>();
    // Two resolutions, yet the list below has MoneyApplier once; its Clock comes first because a
    // dependency must exist before the constructor that takes it.
    EXPECT_EQ(first, container.Resolve<IApplier>());
    EXPECT_EQ(g_made, (std::vector<std::string>{"Clock", "MoneyApplier"}));
}

TEST_F(ServiceContainerTest, FailuresNameTheTypes) {
    // The expected text holds the qualified type name, so moving these types to another namespace
    // changes the message.
    EXPECT_EQ(ServiceMessageOf([&] { container.Resolve<Unregistered>(); }),
              "No registration satisfies a resolution of (anonymous namespace)::Unregistered");

    // Even the same implementation registered twice counts as two candidates, so a request for one
    // IApplier can't be settled.
    container.Register<IApplier, GemsApplier>(CollectionItem);
    container.Register<IApplier, GemsApplier>(CollectionItem);
    EXPECT_NE(ServiceMessageOf([&] { container.Resolve<IApplier>(); }).find("ambiguous"), std::string::npos);

    // Both registrations succeed although they form a cycle; it is detected on resolution, when
    // Chicken needs Egg and Egg needs Chicken again.
    container.Register<Chicken>();
    container.Register<Egg>();
    std::string cycle = ServiceMessageOf([&] { container.Resolve<Chicken>(); });
    EXPECT_NE(cycle.find("Circular dependency"), std::string::npos) << cycle;
    EXPECT_NE(cycle.find("Egg"), std::string::npos) << cycle;
}

TEST_F(ServiceContainerTest, VerifyReportsAnUnsatisfiableDependencyBeforeAnythingIsMade) {
    // Registering a type whose dependency is absent is accepted, so registrations may come in any
    // order; the gap is reported by Verify.
    container.Register<NeedsUnregistered>();
    std::string message = ServiceMessageOf([&] { container.Verify(); });
    EXPECT_EQ(message, "(anonymous namespace)::NeedsUnregistered needs (anonymous namespace)::Unregistered, which has no registration");
}

struct Flaky {
    Flaky() {
        if (++attempts == 1) {
            throw std::runtime_error("first time");
        }
    }
    // Static because a constructor that throws leaves no object behind to hold the count.
    static inline int attempts = 0;
};

TEST_F(ServiceContainerTest, AThrowingConstructorLeavesNoSingleBehind) {
    container.RegisterSingleton<Flaky>();
    EXPECT_THROW(container.Resolve<Flaky>(), std::runtime_error);
    // The first call threw at attempt 1, so this one constructs again (attempt 2) and is kept; the
    // third call returns the same object and the count stays at 2.
    auto made = container.Resolve<Flaky>();
    EXPECT_EQ(made, container.Resolve<Flaky>());
    EXPECT_EQ(Flaky::attempts, 2);
}

} // namespace
