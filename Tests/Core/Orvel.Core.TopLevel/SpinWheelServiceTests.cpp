/*
 * Checks the wheel service in three parts: who may spin and what it costs, how a prize is drawn
 * and applied, and what an empty prize table does. Drawing takes no player and is separate from
 * paying and applying, so a caller has to join the steps itself.
 */
#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.TopLevel/Services/SpinWheelService.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Data::Currency;
using Orvel::Core::TopLevel::Services::SpinWheelService;
using Names = std::vector<std::string>;

TEST(SpinWheelServiceTest, GemSpinsCostTheConfiguredGemsAndAdSpinsAreFree) {
    Tests::Support::CoreHarness core(Tests::Support::RulesConfig());
    core.CreatePlayer("p");
    auto wheel = core.Resolve<SpinWheelService>();

    // 19 and 20 sit on either side of the price, so a balance equal to the price is enough.
    core.PlayerRecord("p")->SetGems(19);
    EXPECT_FALSE(wheel->CanSpin("p", Currency::Gems));
    core.PlayerRecord("p")->SetGems(20);
    EXPECT_TRUE(wheel->CanSpin("p", Currency::Gems));
    EXPECT_TRUE(wheel->CanSpin("p", Currency::Ads));
    core.PlayerRecord("p")->SetMoney(1e9);
    EXPECT_FALSE(wheel->CanSpin("p", Currency::Money));

    wheel->PaySpin("p", Currency::Ads);
    // Paying with money takes no gems and does not throw, although CanSpin refuses that currency;
    // the refusal has to come from asking CanSpin first.
    wheel->PaySpin("p", Currency::Money);
    EXPECT_EQ(core.PlayerRecord("p")->Gems(), 20);
    wheel->PaySpin("p", Currency::Gems);
    EXPECT_EQ(core.PlayerRecord("p")->Gems(), 0);
    EXPECT_TRUE(core.TakeNames().empty());
}

TEST(SpinWheelServiceTest, APrizeIsDrawnFromTheTableAndAppliedAsItsBonus) {
    Tests::Support::CoreHarness core(Tests::Support::RulesConfig());
    core.CreatePlayer("p");
    auto wheel = core.Resolve<SpinWheelService>();

    std::set<std::string> drawn;
    // The set drops repeats, so the comparison below demands that both prizes turn up within 200
    // draws and that nothing else does.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(wheel->GetSpinResult()->Id());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"w_gems", "w_power"}));

    // The prize is fetched by id instead of drawn, which keeps the expected events and the 5 gems
    // independent of chance.
    wheel->ApplySpinResult("p", *core.Config->Wheel()->Get("w_gems"));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeGemsEvent", "UseBonusEvent"}));
    EXPECT_EQ(core.PlayerRecord("p")->Gems(), 5);
}

TEST(SpinWheelServiceTest, AnEmptyWheelFailsWithTheListHelpersMessage) {
    auto summary = Tests::Support::RulesSummary();
    // The prizes are removed before the configuration is built from the summary, so the service
    // meets an empty table from the start.
    summary.Wheel->clear();
    Tests::Support::CoreHarness core(Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary));
    try {
        core.Resolve<SpinWheelService>()->GetSpinResult();
        ADD_FAILURE() << "no failure";
    } catch (const Common::Utils::GameException& e) {
        EXPECT_STREQ(e.what(), "Enumerable is empty");
    }
}

} // namespace
