/*
 * Checks that an installer fills the container passed to Install, through the Container() accessor
 * its InstallBindings uses, and that the accessor works only while that container exists.
 */
#include "Platform/Container/InstallerBase.h"
#include "Tests/Platform/Container/ContainerTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace ContainerTestTypes;
using Platform::Container::DiContainer;
using Platform::Container::InstallerBase;
using Platform::Container::Lifetime;

namespace {

class LeafInstaller : public InstallerBase {
public:
    // Turns the logic_error that Container() throws without a live container into false.
    bool ContainerAvailable() const {
        try {
            Container();
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }

protected:
    void InstallBindings() override {
        Container().BindInstance<CreationLog>(std::make_shared<CreationLog>());
        Container().Bind<Leaf>(Lifetime::Single);
    }
};

TEST(InstallerBaseTest, FillsTheContainerItIsGivenAndKnowsWhenItIsGone) {
    LeafInstaller installer;
    EXPECT_FALSE(installer.ContainerAvailable());
    {
        auto container = DiContainer::CreateRoot();
        installer.Install(container);
        EXPECT_TRUE(installer.ContainerAvailable());
        EXPECT_NE(container->Resolve<Leaf>(), nullptr);
    }
    // The block held the only other owner, so this also proves that the installer does not keep
    // the container alive.
    EXPECT_FALSE(installer.ContainerAvailable());
    EXPECT_THROW(installer.Install(nullptr), std::invalid_argument);
}

} // namespace
