/*
 * Checks what the launcher's installer puts into a dependency container. One test reads the list
 * of layer bootstrappers straight from the installer, without installing anything; the others run
 * Install in a fixture and then question the provider it returns. Objects are compared by dynamic
 * type where order matters and by pointer where lifetime matters. The lists of layers, executors
 * and command processors are exact, so adding, dropping or moving one means changing them here
 * too.
 */
#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Bonuses/Base/IBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/BoxFillingBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/Bonuses/TimeRewindBonusApplier.h"
#include "Core/Orvel.Core.Bonuses/BonusesLayerBootstrapper.h"
#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/CommandsLayerBootstrapper.h"
#include "Core/Orvel.Core.Commands/GameCommands/BuyMinerGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/OrvelsGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommandProcessor.h"
#include "Core/Orvel.Core.Launcher/GameInstaller.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyMinerPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyUpgradePlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/CollectMissionPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Base/IPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/PlayerActionsLayerBootstrapper.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"
#include "Core/Orvel.Core.State/EventsLayerBootstrapper.h"
#include "Core/Orvel.Core.State/StateLayerBootstrapper.h"
#include "Core/Orvel.Core.TopLevel/Services/SpinWheelService.h"
#include "Core/Orvel.Core.TopLevel/TopLevelLayerBootstrapper.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

namespace {

using namespace Orvel::Core;
using Common::DI::ServiceContainer;

// Republishes GetDependencies under public access, so that a test can call it without running
// Install.
class OpenGameInstaller : public Launcher::GameInstaller {
public:
    using GameInstaller::GameInstaller;
    using GameInstaller::GetDependencies;
};

// Turns a list of pointers to a base interface into the concrete types behind them, in the same
// order, so that a whole list can be compared at once. Every pointer must be non-null, since each
// is dereferenced.
template <typename T>
std::vector<std::type_index> TypesOf(const std::vector<T>& objects) {
    std::vector<std::type_index> types;
    for (const auto& object : objects) {
        // typeid looks up the dynamic type only through an object of a polymorphic class. Applied
        // to the pointer itself, it would give the same pointer type for every element.
        const auto& value = *object;
        types.emplace_back(typeid(value));
    }
    return types;
}

TEST(GameInstallerTest, NamesTheSixLayersInOrderAndMakesThemAfreshEachTime) {
    OpenGameInstaller installer(std::make_shared<ServiceContainer>(), Tests::Support::RulesConfig());

    // Both lists stay alive to the end of the test, so a bootstrapper in the second cannot be
    // given the address of a freed one from the first, and the pointer check below means
    // something.
    const auto first = installer.GetDependencies();
    const auto second = installer.GetDependencies();

    const std::vector<std::type_index> expected = {
        typeid(State::StateLayerBootstrapper),        typeid(State::EventsLayerBootstrapper),
        typeid(Commands::CommandsLayerBootstrapper),  typeid(::Core::Orvel::Core::Bonuses::BonusesLayerBootstrapper),
        typeid(PlayerActions::PlayerActionsLayerBootstrapper), typeid(TopLevel::TopLevelLayerBootstrapper)};
    EXPECT_EQ(TypesOf(first), expected);
    EXPECT_EQ(TypesOf(second), expected);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i].get(), second[i].get());
    }
}

// gtest constructs a new fixture for each test, so every test works on its own container and its
// own installation.
class InstalledCoreTest : public ::testing::Test {
protected:
    InstalledCoreTest() : container(std::make_shared<ServiceContainer>()) {
        Launcher::GameInstaller installer(container, Tests::Support::RulesConfig());
        provider = installer.Install();
    }

    std::shared_ptr<ServiceContainer> container;
    std::shared_ptr<Common::DI::IServiceProvider> provider;
};

TEST_F(InstalledCoreTest, TheRegistriesReceiveTheirMembersInRegistrationOrder) {
    using namespace PlayerActions::Actions;
    using namespace Commands::GameCommands;
    namespace Appliers = Bonuses::Bonuses;

    // The sequence looks alphabetical, but SpeedUpBlueBox comes before SpawnBox, so sorting this
    // list would break the test.
    EXPECT_EQ(TypesOf(provider->ResolveAll<PlayerActions::Base::IPlayerActionExecutor>()),
              (std::vector<std::type_index>{
                  typeid(BuyMinerPlayerActionExecutor), typeid(BuyUpgradePlayerActionExecutor),
                  typeid(CollectMissionPlayerActionExecutor), typeid(GetFreeGemPlayerActionExecutor),
                  typeid(OrvelsPlayerActionExecutor), typeid(RelocatePlayerActionExecutor),
                  typeid(RemoveMinerPlayerActionExecutor), typeid(SpeedUpBlueBoxPlayerActionExecutor),
                  typeid(SpawnBoxPlayerActionExecutor), typeid(SwapMinersPlayerActionExecutor),
                  typeid(UseBonusPlayerActionExecutor)}));
    EXPECT_EQ(TypesOf(provider->ResolveAll<Commands::Base::IGameCommandProcessor>()),
              (std::vector<std::type_index>{
                  typeid(BuyMinerGameCommandProcessor), typeid(CalculateGameCommandProcessor),
                  typeid(CheckBonusesGameCommandProcessor), typeid(OrvelsGameCommandProcessor),
                  typeid(RemoveMinerGameCommandProcessor), typeid(SpawnBoxGameCommandProcessor)}));
    const auto appliers = provider->ResolveAll<Bonuses::Base::IBonusApplier>();
    // Fatal, because front and back are undefined on an empty vector. Only the count and the two
    // ends are pinned; a swap among the nine appliers between them would pass.
    ASSERT_EQ(appliers.size(), 11u);
    const auto& first = *appliers.front();
    const auto& last = *appliers.back();
    EXPECT_EQ(std::type_index(typeid(first)), std::type_index(typeid(Appliers::BoxFillingBonusApplier)));
    EXPECT_EQ(std::type_index(typeid(last)), std::type_index(typeid(Appliers::TimeRewindBonusApplier)));
}

TEST_F(InstalledCoreTest, RuleClassesAreMadePerConsumerAndTheUtilitiesAreShared) {
    // Two calls must give two objects. Both results live until the full expression ends, so they
    // cannot share a recycled address.
    EXPECT_NE(provider->Resolve<PlayerActions::Services::PlayerActionService>(),
              provider->Resolve<PlayerActions::Services::PlayerActionService>());
    // Kept in a variable so that its first executor still exists when the second list is made and
    // compared.
    const auto executors = provider->ResolveAll<PlayerActions::Base::IPlayerActionExecutor>();
    EXPECT_NE(executors.front(), provider->ResolveAll<PlayerActions::Base::IPlayerActionExecutor>().front());
    EXPECT_NE(provider->Resolve<TopLevel::Services::SpinWheelService>(),
              provider->Resolve<TopLevel::Services::SpinWheelService>());

    EXPECT_EQ(provider->Resolve<Common::Utils::TimeService>(), provider->Resolve<Common::Utils::TimeService>());
    EXPECT_EQ(provider->Resolve<Common::Utils::RandomExecutor>(), provider->Resolve<Common::Utils::RandomExecutor>());
    // The equal results above do not show how often the type was registered, so the container is
    // asked for the count itself.
    EXPECT_EQ(container->RegistrationCount(typeid(Common::Utils::RandomExecutor)), 1u);
}

} // namespace
