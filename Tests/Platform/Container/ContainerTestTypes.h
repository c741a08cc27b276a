#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Container/DiContainer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Small services for the container tests. Each records its construction in the shared
// CreationLog it takes, so a test reads which objects were made and in what order.
namespace ContainerTestTypes {

using Common::DI::All;
using Common::DI::Inject;

struct CreationLog {
    std::vector<std::string> made;
};
using LogPtr = std::shared_ptr<CreationLog>;

struct Leaf {
    using Dependencies = Inject<CreationLog>;
    explicit Leaf(LogPtr log) { log->made.push_back("Leaf"); }
};

struct IProcessor {
    virtual ~IProcessor() = default;
    virtual std::string Name() const = 0;
};

struct FirstProcessor : IProcessor {
    using Dependencies = Inject<CreationLog>;
    explicit FirstProcessor(LogPtr log) { log->made.push_back(Name()); }
    std::string Name() const override { return "FirstProcessor"; }
};

struct SecondProcessor : IProcessor {
    using Dependencies = Inject<CreationLog, Leaf>;
    SecondProcessor(LogPtr log, std::shared_ptr<Leaf>) { log->made.push_back(Name()); }
    std::string Name() const override { return "SecondProcessor"; }
};

// Takes a plain dependency, a collection and another plain one, in that order.
struct Registry {
    using Dependencies = Inject<CreationLog, Leaf, All<IProcessor>, FirstProcessor>;
    Registry(LogPtr log, std::shared_ptr<Leaf> leaf, std::vector<std::shared_ptr<IProcessor>> all,
             std::shared_ptr<FirstProcessor> first)
        : leaf(std::move(leaf)), processors(std::move(all)), first(std::move(first)) {
        log->made.push_back("Registry");
    }
    std::shared_ptr<Leaf> leaf;
    std::vector<std::shared_ptr<IProcessor>> processors;
    std::shared_ptr<FirstProcessor> first;
};

struct IReader {
    virtual ~IReader() = default;
};
struct IWriter {
    virtual ~IWriter() = default;
};
struct Storage : IReader, IWriter {
    using Interfaces = Platform::Container::Implements<IReader, IWriter>;
    using Dependencies = Inject<CreationLog>;
    explicit Storage(LogPtr log) { log->made.push_back("Storage"); }
};

struct Missing {};
struct NeedsMissing {
    using Dependencies = Inject<Missing>;
    explicit NeedsMissing(std::shared_ptr<Missing>) {}
};
struct NeedsNeedsMissing {
    using Dependencies = Inject<NeedsMissing>;
    explicit NeedsNeedsMissing(std::shared_ptr<NeedsMissing>) {}
};

struct CycleB;
struct CycleA {
    using Dependencies = Inject<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleB {
    using Dependencies = Inject<CycleA>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

// Fails to construct while `failing` is set.
struct Fragile {
    static inline bool failing = true;
    Fragile() {
        if (failing) {
            throw std::runtime_error("Fragile failed");
        }
    }
};

// A scene behaviour shaped class: made by the scene, it receives its collaborators in Setup.
struct PanelSetup {
    using SetupDependencies = Inject<Leaf, All<IProcessor>>;
    void Setup(std::shared_ptr<Leaf> leafArgument, std::vector<std::shared_ptr<IProcessor>> all) {
        ++setupCalls;
        leaf = std::move(leafArgument);
        processors = std::move(all);
    }
    int setupCalls = 0;
    std::shared_ptr<Leaf> leaf;
    std::vector<std::shared_ptr<IProcessor>> processors;
};

// A plain single instance that also takes a Setup call (a tab switcher, say).
struct Switcher {
    using Dependencies = Inject<CreationLog>;
    using SetupDependencies = Inject<CreationLog, Leaf>;
    explicit Switcher(LogPtr log) { log->made.push_back("Switcher"); }
    void Setup(LogPtr log, std::shared_ptr<Leaf>) {
        log->made.push_back("Switcher.Setup");
        ++setupCalls;
    }
    int setupCalls = 0;
};

struct NoSetup {};

} // namespace ContainerTestTypes
