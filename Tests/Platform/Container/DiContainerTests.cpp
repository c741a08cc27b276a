/*
 * Exercises the dependency container end to end: lifetimes, interface bindings, collections, child
 * containers, setup calls, type-erased registrations and failure messages. The fixture binds one
 * shared CreationLog into a root container, and the test services write to it when constructed, so
 * a test can compare the exact order in which objects were made. Tests bind on the root or on a
 * child created from it, resolve, then compare object identity, the log or the exception text.
 * Binding by itself constructs nothing; the log fills as objects are resolved.
 */
#include "Platform/Container/DiContainer.h"
#include "Platform/Container/ResolutionException.h"
#include "Tests/Platform/Container/ContainerTestTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ContainerTestTypes;
using Platform::Container::DiContainer;
using Platform::Container::Lifetime;
using Platform::Container::ResolutionException;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class DiContainerTest : public ::testing::Test {
protected:
    // Members are initialized before this body runs, so log and root exist although they are
    // declared further down. Binding the instance gives services in the root and its children the
    // same journal that the tests read.
    DiContainerTest() { root->BindInstance<CreationLog>(log); }

    std::vector<std::string> Names(const std::vector<std::shared_ptr<IProcessor>>& all) {
        std::vector<std::string> names;
        for (const auto& p : all) {
            names.push_back(p->Name());
        }
        return names;
    }

    // Runs the call and returns the text of its ResolutionException. If nothing is thrown, the
    // test is marked failed but continues with an empty string; an exception of an unrelated type
    // passes through to the test.
    std::string ResolutionMessage(const std::function<void()>& resolve) {
        try {
            resolve();
        } catch (const ResolutionException& e) {
            return e.what();
        }
        ADD_FAILURE() << "no ResolutionException";
        return {};
    }

    LogPtr log = std::make_shared<CreationLog>();
    std::shared_ptr<DiContainer> root = DiContainer::CreateRoot();
};

TEST_F(DiContainerTest, LifetimesOfABindingToItself) {
    root->Bind<Leaf>(Lifetime::Transient);
    root->Bind<Storage>(Lifetime::Single);
    // Both temporaries live until the comparison ends, so the second Leaf cannot reuse the first
    // one's address and look equal.
    EXPECT_NE(root->Resolve<Leaf>(), root->Resolve<Leaf>());
    EXPECT_EQ(root->Resolve<Storage>(), root->Resolve<Storage>());
    EXPECT_EQ(root->Resolve<CreationLog>(), log);
    EXPECT_THAT(log->made, ElementsAre("Leaf", "Leaf", "Storage"));
}

TEST_F(DiContainerTest, SingleInstancesAreMadeOnFirstResolutionOnly) {
    root->Bind<Storage>(Lifetime::Single);
    // This is a second, separate Single binding of Storage. Resolving IReader uses this one alone,
    // so the log holds one "Storage" rather than two.
    root->BindInterfaces<Storage>(Lifetime::Single);
    EXPECT_TRUE(log->made.empty());
    root->Resolve<IReader>();
    EXPECT_THAT(log->made, ElementsAre("Storage"));
}

TEST_F(DiContainerTest, BindingToInterfaces) {
    struct Case {
        const char* what;
        std::function<void(DiContainer&)> bind;
        bool sameObject;  // the two interfaces give one object
        bool single;      // each interface gives the same object every time
        // Storage can also be resolved by its own type, and is then the object behind the
        // interfaces.
        bool self;
    };
    const Case cases[] = {
        {"declared interfaces, single",
         [](DiContainer& c) { c.BindInterfaces<Storage>(Lifetime::Single); }, true, true, false},
        {"named interfaces, single",
         [](DiContainer& c) { c.BindInterfaces<Storage, IReader, IWriter>(Lifetime::Single); },
         true, true, false},
        {"declared interfaces, transient",
         [](DiContainer& c) { c.BindInterfaces<Storage>(Lifetime::Transient); }, false, false,
         false},
        {"interfaces and self, single",
         [](DiContainer& c) { c.BindInterfacesAndSelf<Storage>(Lifetime::Single); }, true, true,
         true},
        {"two interface bindings",
         [](DiContainer& c) {
             // Each Bind call keeps its own Single instance, so the reader and the writer come
             // from different Storage objects, though each stays the same when resolved again.
             // BindInterfaces instead shares one object between the interfaces.
             c.Bind<IReader, Storage>(Lifetime::Single);
             c.Bind<IWriter, Storage>(Lifetime::Single);
         },
         false, true, false},
    };
    for (const Case& test : cases) {
        // A fresh child for each row keeps the bindings of earlier rows out, while CreationLog is
        // still found in the root.
        auto container = root->CreateChild();
        test.bind(*container);
        auto reader = container->Resolve<IReader>();
        auto writer = container->Resolve<IWriter>();
        // IReader and IWriter are separate base subobjects of Storage, so their pointers cannot be
        // compared directly. Casting both back to Storage shows whether one object is behind them.
        auto* readerStorage = dynamic_cast<Storage*>(reader.get());
        auto* writerStorage = dynamic_cast<Storage*>(writer.get());
        ASSERT_NE(readerStorage, nullptr) << test.what;
        ASSERT_NE(writerStorage, nullptr) << test.what;
        EXPECT_EQ(readerStorage == writerStorage, test.sameObject) << test.what;
        EXPECT_EQ(container->HasBinding<Storage>(), test.self) << test.what;
        if (test.self) {
            EXPECT_EQ(container->Resolve<Storage>().get(), readerStorage) << test.what;
        }
        EXPECT_EQ(container->Resolve<IReader>() == reader, test.single) << test.what;
    }
}

TEST_F(DiContainerTest, AnInstanceBoundUnderTwoServicesIsThatObjectUnderBoth) {
    auto storage = std::make_shared<Storage>(log);
    root->BindInstance<IReader>(storage);
    root->BindInstance<IWriter>(storage);
    EXPECT_EQ(root->Resolve<IReader>().get(), static_cast<IReader*>(storage.get()));
    // The IWriter part of a Storage may lie at another address than its IReader part. Each binding
    // therefore has to hand back the pointer converted for its own service, not one shared raw
    // address.
    EXPECT_EQ(root->Resolve<IWriter>().get(), static_cast<IWriter*>(storage.get()));
}

TEST_F(DiContainerTest, RepeatedBindingsFormAnOrderedCollection) {
    root->Bind<Leaf>(Lifetime::Single);
    // Binding FirstProcessor to itself does not add it to the IProcessor collection. It is there
    // for the last dependency of Registry, which asks for the concrete type.
    root->Bind<FirstProcessor>(Lifetime::Transient);
    root->Bind<IProcessor, SecondProcessor>(Lifetime::Transient);
    root->Bind<IProcessor, FirstProcessor>(Lifetime::Single);
    root->Bind<IProcessor, SecondProcessor>(Lifetime::Transient);

    auto first = root->ResolveAll<IProcessor>();
    EXPECT_THAT(Names(first), ElementsAre("SecondProcessor", "FirstProcessor", "SecondProcessor"));
    auto again = root->ResolveAll<IProcessor>();
    // The collection keeps each binding's lifetime: position 0 is Transient and gives a new object
    // per call, while position 1 is Single and gives the same one.
    EXPECT_NE(first[0], again[0]);
    EXPECT_EQ(first[1], again[1]);

    // Registry has no binding here; Instantiate builds it straight from its declared dependencies,
    // and the All<IProcessor> entry receives the same ordered collection.
    auto registry = root->Instantiate<Registry>();
    EXPECT_THAT(Names(registry->processors),
                ElementsAre("SecondProcessor", "FirstProcessor", "SecondProcessor"));
    // A collection without bindings is simply empty, whereas resolving a single Missing throws.
    EXPECT_TRUE(root->ResolveAll<Missing>().empty());
}

TEST_F(DiContainerTest, DependenciesAreMadeInDeclarationOrderDepthFirst) {
    root->Bind<Leaf>(Lifetime::Transient);
    root->Bind<FirstProcessor>(Lifetime::Transient);
    root->Bind<IProcessor, SecondProcessor>(Lifetime::Transient);
    root->Bind<IProcessor, FirstProcessor>(Lifetime::Transient);
    root->Bind<Registry>(Lifetime::Single);
    root->Resolve<Registry>();
    // Registry's own Leaf comes first. The collection follows: SecondProcessor needs a Leaf of its
    // own, giving "Leaf", "SecondProcessor", and then the bound FirstProcessor. The plain
    // FirstProcessor dependency makes another one, and Registry logs last because its constructor
    // runs once its arguments exist. The log object is a bound instance and adds no entry.
    EXPECT_THAT(log->made, ElementsAre("Leaf", "Leaf", "SecondProcessor", "FirstProcessor",
                                       "FirstProcessor", "Registry"));
}

TEST_F(DiContainerTest, FailuresNameTheTypes) {
    root->Bind<NeedsMissing>(Lifetime::Transient);
    root->Bind<NeedsNeedsMissing>(Lifetime::Transient);
    root->Bind<CycleA>(Lifetime::Single);
    root->Bind<CycleB>(Lifetime::Transient);
    root->Bind<IProcessor, FirstProcessor>(Lifetime::Transient);
    // The repeated binding is allowed and would form a collection of two; it is only a request for
    // one IProcessor that becomes ambiguous.
    root->Bind<IProcessor, FirstProcessor>(Lifetime::Transient);

    EXPECT_EQ(ResolutionMessage([&] { root->Resolve<Missing>(); }),
              "No binding satisfies ContainerTestTypes::Missing");
    // The trail runs from the requested type down to the one that could not be found. The direct
    // request above has no such path, so its message ends after the type name.
    EXPECT_EQ(ResolutionMessage([&] { root->Resolve<NeedsNeedsMissing>(); }),
              "No binding satisfies ContainerTestTypes::Missing (resolving "
              "ContainerTestTypes::NeedsNeedsMissing -> ContainerTestTypes::NeedsMissing -> "
              "ContainerTestTypes::Missing)");
    // CycleA needs CycleB, which needs CycleA again. The container must notice the repeated type
    // on its current path, since otherwise the recursion would not end.
    EXPECT_EQ(ResolutionMessage([&] { root->Resolve<CycleA>(); }),
              "Circular dependency: ContainerTestTypes::CycleA -> ContainerTestTypes::CycleB -> "
              "ContainerTestTypes::CycleA");
    EXPECT_THAT(ResolutionMessage([&] { root->Resolve<IProcessor>(); }),
                HasSubstr("2 bindings of ContainerTestTypes::IProcessor"));
    // A failed resolution leaves no trail behind for the next one.
    EXPECT_EQ(ResolutionMessage([&] { root->Resolve<Missing>(); }),
              "No binding satisfies ContainerTestTypes::Missing");
}

TEST_F(DiContainerTest, AThrowingConstructorAbortsTheResolutionAndIsTriedAgainLater) {
    root->Bind<Fragile>(Lifetime::Single);
    // The flag is static and outlives a test, so it is set here rather than relying on its initial
    // value.
    Fragile::failing = true;
    EXPECT_THROW(root->Resolve<Fragile>(), std::runtime_error);
    Fragile::failing = false;
    // The failed attempt must not be remembered as the Single instance: this call runs the
    // constructor again, and only the successful object is kept and returned by the next Resolve.
    auto made = root->Resolve<Fragile>();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(root->Resolve<Fragile>(), made);
}

TEST_F(DiContainerTest, AChildFallsBackToItsParentAndHidesWhatItBindsItself) {
    root->Bind<Leaf>(Lifetime::Single);
    root->Bind<IProcessor, FirstProcessor>(Lifetime::Single);
    root->Bind<Registry>(Lifetime::Single);
    auto scene = root->CreateChild();
    auto otherScene = root->CreateChild();
    scene->Bind<IProcessor, SecondProcessor>(Lifetime::Transient);
    scene->Bind<FirstProcessor>(Lifetime::Transient);

    // A Single bound in the root is held there, so both scenes get the same Leaf.
    EXPECT_EQ(scene->Resolve<Leaf>(), otherScene->Resolve<Leaf>());
    // The scene's own IProcessor binding replaces the parent's collection instead of extending it.
    // The other scene binds none and still sees the parent's FirstProcessor.
    EXPECT_THAT(Names(scene->ResolveAll<IProcessor>()), ElementsAre("SecondProcessor"));
    EXPECT_THAT(Names(otherScene->ResolveAll<IProcessor>()), ElementsAre("FirstProcessor"));
    EXPECT_TRUE(scene->HasBinding<Registry>());
    EXPECT_FALSE(root->HasBinding<FirstProcessor>());

    // The parent's binding is built from the parent's bindings: FirstProcessor is bound only in
    // the scene, so the run-wide Registry cannot have it.
    EXPECT_THAT(ResolutionMessage([&] { scene->Resolve<Registry>(); }),
                HasSubstr("No binding satisfies ContainerTestTypes::FirstProcessor"));
}

TEST_F(DiContainerTest, ObjectsItMakesReceiveTheirSetupOnce) {
    root->Bind<Leaf>(Lifetime::Single);
    root->Bind<Switcher>(Lifetime::Single);
    auto switcher = root->Resolve<Switcher>();
    EXPECT_EQ(root->Resolve<Switcher>(), switcher);
    EXPECT_EQ(switcher->setupCalls, 1);
    // Leaf is needed by Setup but not by the constructor, so it is made between the two. The
    // second Resolve returns the stored object without another Setup call.
    EXPECT_THAT(log->made, ElementsAre("Switcher", "Leaf", "Switcher.Setup"));
}

TEST_F(DiContainerTest, InjectCallsABehavioursSetupWithItsDeclaredDependencies) {
    root->Bind<Leaf>(Lifetime::Single);
    auto scene = root->CreateChild();
    scene->Bind<IProcessor, FirstProcessor>(Lifetime::Transient);
    scene->Bind<IProcessor, SecondProcessor>(Lifetime::Transient);

    PanelSetup panel;
    // The panel is a local object the container did not make; Inject only passes it what its
    // SetupDependencies list asks for. Leaf comes from the root and the processors from the scene,
    // in binding order.
    scene->Inject(panel);
    EXPECT_EQ(panel.setupCalls, 1);
    EXPECT_EQ(panel.leaf, root->Resolve<Leaf>());
    EXPECT_THAT(Names(panel.processors), ElementsAre("FirstProcessor", "SecondProcessor"));

    // A type without SetupDependencies is accepted, and Inject has nothing to call.
    NoSetup plain;
    scene->Inject(plain);
}

TEST_F(DiContainerTest, TypeErasedRegistrationsMixWithTypedOnes) {
    DiContainer* given = nullptr;
    auto scene = root->CreateChild();
    scene->Bind<IProcessor, FirstProcessor>(Lifetime::Transient);
    scene->Register(typeid(IProcessor), Lifetime::Single, [&given](DiContainer& container) {
        given = &container;
        // The pointer is converted to IProcessor before its type is erased, because it is
        // registered under that service. A shared_ptr<void> keeps only an address, so it has to be
        // the address of the service type that will be read back from it.
        std::shared_ptr<IProcessor> processor = std::make_shared<SecondProcessor>(
            container.Resolve<CreationLog>(),
            std::make_shared<Leaf>(container.Resolve<CreationLog>()));
        return std::shared_ptr<void>(processor);
    });
    auto first = scene->ResolveAll<IProcessor>();
    EXPECT_THAT(Names(first), ElementsAre("FirstProcessor", "SecondProcessor"));
    EXPECT_EQ(given, scene.get());
    // The typed Transient binding is at index 0 and the erased Single one at index 1, so only
    // index 1 is expected to repeat.
    EXPECT_EQ(scene->ResolveAll<IProcessor>()[1], first[1]);

    auto leaf = std::make_shared<Leaf>(log);
    scene->RegisterInstance(typeid(Leaf), leaf);
    EXPECT_EQ(scene->Resolve<Leaf>(), leaf);
    EXPECT_EQ(std::static_pointer_cast<Leaf>(scene->Resolve(typeid(Leaf))), leaf);
    EXPECT_TRUE(scene->HasBinding(typeid(Leaf)));
}

TEST_F(DiContainerTest, TypeErasedRegistrationsThatCannotServeFailClearly) {
    // Registering this factory succeeds because its result is unknown until it runs; the null it
    // returns is reported when Missing is resolved.
    root->Register(typeid(Missing), Lifetime::Transient,
                   [](DiContainer&) { return std::shared_ptr<void>(); });
    EXPECT_EQ(ResolutionMessage([&] { root->Resolve<Missing>(); }),
              "The binding of ContainerTestTypes::Missing made no object");
    EXPECT_THROW(root->Register(typeid(Leaf), Lifetime::Single, nullptr), std::invalid_argument);
    EXPECT_THROW(root->RegisterInstance(typeid(Leaf), nullptr), std::invalid_argument);
    // The two refused registrations must leave no partial binding of Leaf behind.
    EXPECT_FALSE(root->HasBinding<Leaf>());
}

TEST_F(DiContainerTest, AFactoryMayBindWhileItIsResolved) {
    root->Register(typeid(IProcessor), Lifetime::Transient, [](DiContainer& container) {
        // Adds 128 bindings while the container is in the middle of using this one, 64 of them to
        // the very service being resolved. References into its binding storage must not be relied
        // on across the factory call, as growing that storage could invalidate them.
        for (int i = 0; i < 64; ++i) {
            container.Bind<IProcessor, FirstProcessor>(Lifetime::Transient);
            container.Bind<Leaf>(Lifetime::Transient);
        }
        return std::shared_ptr<void>(std::shared_ptr<IProcessor>(
            std::make_shared<FirstProcessor>(container.Resolve<CreationLog>())));
    });
    EXPECT_EQ(root->ResolveAll<IProcessor>().size(), 1u);
    // The first call saw one binding and added 64, so this one starts with 1 + 64 = 65. The 64
    // that its own factory run adds would count only in a later call.
    EXPECT_EQ(root->ResolveAll<IProcessor>().size(), 65u);  // the list as it stood when it began
}

} // namespace
