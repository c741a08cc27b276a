/*
 * Plays one account through taps, drags and typed text on a simulated phone, then restores it on a
 * second phone against the same backend. Most steps follow one pattern: act on a scene path, wait
 * until the backend's request count for the endpoint reaches the expected total, then compare the
 * client's record with the backend's through Agree. The steps depend on their order, since each
 * builds on the balances, field and popups left by the one before. The first phone lives in its
 * own block, and only its token and its last backend record outlive it for the comparison at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Input/InputSystem.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Tests/EndToEnd/PlayHarness.h"

namespace {

using EndToEnd::Agree;
using EndToEnd::Device;
using EndToEnd::PlayBackend;

// The trailing slashes let object names be appended directly. Popups has to stay above Email,
// which is built from it during static initialisation in order of definition.
const std::string Popups = "Canvas/Popups/";
const std::string Email = Popups + "EmailPopup/Panel/";
const std::string Grid = "Canvas/Main/MergePanel/Grid/";
const std::string Strip = "Canvas/Main/MinerShop/Items/";

// Only the tap uses the path; TypeText names no target, so the tap must come first to choose the
// input field.
void Type(Device& device, const std::string& path, const std::string& text) {
    device.Tap(path);
    device.runtime->Input().TypeText(text);
    device.Pump(1);
}

// Waits for the backend to have answered `count` requests to the endpoint, then for the answer to land.
void AwaitAnswered(Device& device, PlayBackend& backend, const std::string& endpoint, std::size_t count) {
    // The count is the endpoint's total since the backend started, not since the last call. A
    // failed ASSERT returns from this helper only, and the test body carries on.
    ASSERT_TRUE(device.PumpUntil([&] { return backend.RequestsTo(endpoint) >= count; })) << endpoint;
    // Sixty frames are one second of game time at Device::Frame. The request is counted on the
    // backend's side, so the client still needs frames to read and apply the answer.
    device.Pump(60);
    // Exact equality after the extra second also catches a request sent twice, which the >= above
    // would let through.
    EXPECT_EQ(backend.RequestsTo(endpoint), count) << endpoint;
}

// The first strip offer whose price is in the currency of that mark, or empty.
std::string OfferIn(Device& device, const std::string& mark) {
    for (int i = 0; i < 16; ++i) {
        const std::string item = Strip + "MinerShopItem[" + std::to_string(i) + "]";
        if (device.Shown(item + "/" + mark)) {
            return item;
        }
    }
    // An empty string means no match among the sixteen places; the caller asserts on it before
    // tapping.
    return {};
}

TEST(PlayThroughTest, FromAFreshDeviceToTheNextLocationBothSidesHoldTheSamePlayerAtEveryStep) {
    auto start = EndToEnd::PlayStartState();
    // Times count 10,000,000 units to the second, so this replaces the one-hour delay of
    // PlayStartState with a single second and the box arrives during the test.
    start["Box"]["SpawnTime"] = start["Time"].get<std::int64_t>() + 10000000LL; // a second after the start
    PlayBackend backend(start);
    std::string account;
    EndToEnd::PlayerView left;
    {
        // Device resets process-wide singletons and sets an environment variable in both
        // constructor and destructor, so two must not be alive together. The closing brace of this
        // block ends the first phone before the second is built.
        Device phone(backend, "first-phone");
        ASSERT_TRUE(phone.Shown(Popups + "OfflineIncomePopup")) << "ten minutes away earned something";
        phone.Tap(Popups + "OfflineIncomePopup/Panel/SkipButton");
        AwaitAnswered(phone, backend, "game/getOfflineIncome", 1);
        // 20000 is the start balance, so anything above it is income credited since.
        EXPECT_GT(phone.Client().Money, 20000.0);
        EXPECT_TRUE(Agree(phone));

        // The box lands on an empty slot, closed, and opens at a tap.
        const auto before = phone.Client().Field;
        AwaitAnswered(phone, backend, "game/spawnBox", 1);
        EXPECT_TRUE(Agree(phone));
        // Slots start at 0, so -1 stands for no changed slot. The loop compares each slot with the
        // field recorded before the box.
        std::int32_t landed = -1;
        for (const auto& [slot, level] : phone.Client().Field) {
            landed = level != before.at(slot) ? slot : landed;
        }
        ASSERT_GE(landed, 0) << "the box brought no miner";
        const auto token = phone.Token();
        const auto boxed = phone.Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(token)->Miners()[landed];
        // The view is fetched once and kept, so the locked state before the tap and the unlocked
        // state after it are read from the same miner.
        const auto view = phone.Resolve<UI::Utils::GameplayViewStorage>()->GetMinerView(boxed.value());
        EXPECT_FALSE(view->ViewModel()->IsUnlocked().Value());
        // The box flies in and lands first (well under a second); a tap reaches it in its cell.
        phone.Pump(60);
        phone.Tap(Grid + "Cell[" + std::to_string(landed) + "]");
        EXPECT_TRUE(view->ViewModel()->IsUnlocked().Value());

        // Two miners of the highest level merge into a level never reached before.
        phone.Drag(Grid + "Cell[1]", Grid + "Cell[0]");
        // Three hundred frames allow five seconds of game time for the merge to bring up the
        // popup.
        ASSERT_TRUE(phone.PumpUntil([&] { return phone.Shown(Popups + "NewMinerPopup/Panel/Button"); }, 300));
        phone.Tap(Popups + "NewMinerPopup/Panel/Button");
        AwaitAnswered(phone, backend, "game/orvels", 1);
        // The start state has 5 as the highest level, with level 5 miners in slots 0 and 1;
        // merging them gives 6.
        EXPECT_EQ(phone.Client().MaxLevel, 6);
        EXPECT_TRUE(Agree(phone));

        // A miner bought in each currency the strip offers.
        for (const std::string mark : {"MoneyMark", "GemMark", "AdsMark"}) {
            // The offer is searched for again in each pass, because a purchase may change what the
            // strip shows at a given place.
            const std::string offer = OfferIn(phone, mark);
            ASSERT_FALSE(offer.empty()) << "no offer with " << mark;
            // All three passes share one endpoint, so the expected total moves on: 0 + 1, then 1 +
            // 1, then 2 + 1.
            const std::size_t before = backend.RequestsTo("game/buyMiner");
            phone.Tap(offer);
            AwaitAnswered(phone, backend, "game/buyMiner", before + 1);
            EXPECT_TRUE(Agree(phone)) << mark;
        }

        phone.Tap("Canvas/BottomPanel/Upgrades");
        phone.Tap("Canvas/Upgrades/List/Items/UpgradeGems[1]/Buy");
        AwaitAnswered(phone, backend, "game/buyUpgrade", 1);
        EXPECT_TRUE(Agree(phone));

        phone.Tap("Canvas/BottomPanel/Missions");
        phone.Tap("Canvas/Missions/List/Items/Mission[0]/Collect");
        AwaitAnswered(phone, backend, "game/collectMission", 1);
        EXPECT_TRUE(Agree(phone));

        phone.Tap("Canvas/BottomPanel/Shop");
        phone.Tap("Canvas/Shop/Wheel");
        phone.Tap(Popups + "WheelPopup/Panel/ButtonsPanel/SpinForGemsButton");
        AwaitAnswered(phone, backend, "game/spinWheel", 1);
        // The answer arrives before the reward is shown, so the popup gets its own wait of up to
        // ten seconds, and another second passes before the two sides are compared.
        ASSERT_TRUE(phone.PumpUntil([&] { return phone.Shown(Popups + "WheelRewardPopup"); }, 600));
        phone.Pump(60);
        EXPECT_TRUE(Agree(phone));
        phone.Tap(Popups + "WheelRewardPopup/Panel/Button");

        // Bought through the phone's store: a gem pack, then the subscription.
        const std::int32_t gems = phone.Client().Gems;
        phone.Tap("Canvas/BottomPanel/Shop");
        phone.Tap("Canvas/Shop/GemPacks/GemPack[0]/Buy");
        AwaitAnswered(phone, backend, "purchase/purchase", 1);
        // The balance was read after the wheel's reward had been credited, so the difference of
        // 100 comes from the pack alone.
        EXPECT_EQ(phone.Client().Gems, gems + 100);
        EXPECT_TRUE(Agree(phone));
        phone.Tap("Canvas/Shop/Subscription");
        AwaitAnswered(phone, backend, "purchase/subscription", 1);
        EXPECT_TRUE(Agree(phone));

        phone.Tap("Canvas/TopPanel/Settings");
        phone.Tap("Canvas/Overlay/SettingsPanel/Panel/Account");
        // Address and password are each entered twice, and the second phone's login below must use
        // the same two values.
        Type(phone, Email + "Registration/Step1/EmailInput", "miner@x.io");
        Type(phone, Email + "Registration/Step1/EmailConfirmInput", "miner@x.io");
        phone.Tap(Email + "Registration/Step1/NextButton");
        Type(phone, Email + "Registration/Step2/PasswordInput", "pick-axe");
        Type(phone, Email + "Registration/Step2/PasswordConfirmInput", "pick-axe");
        phone.Tap(Email + "Registration/Step2/DoneButton");
        AwaitAnswered(phone, backend, "user/registerEmail", 1);
        ASSERT_TRUE(phone.PumpUntil([&] { return phone.Shown(Popups + "AlertPopup"); }, 300));
        phone.Tap(Popups + "AlertPopup/Panel/Button");

        // The sixth level opened the second location.
        phone.Tap("Canvas/TopPanel/Relocate");
        ASSERT_TRUE(phone.Shown(Popups + "RelocationPopup"));
        phone.Tap(Popups + "RelocationPopup/Panel/RelocateButton");
        AwaitAnswered(phone, backend, "game/relocate", 1);
        EXPECT_EQ(phone.Client().Location, 2);
        EXPECT_TRUE(Agree(phone));
        account = phone.Token();
        // Taken from the backend rather than the client, since this is the record the second phone
        // will load.
        left = phone.Backend();
    }

    // A second phone restores the account by its e-mail and plays on where the first left off.
    Device second(backend, "second-phone");
    // The new device identifier first gets a player of its own. Without this check, the later wait
    // for the token to equal the account could pass with no login at all.
    EXPECT_NE(second.Token(), account);
    if (second.Shown(Popups + "OfflineIncomePopup")) {
        second.Tap(Popups + "OfflineIncomePopup/Panel/SkipButton");
    }
    second.Tap("Canvas/TopPanel/Settings");
    second.Tap("Canvas/Overlay/SettingsPanel/Panel/Account");
    second.Tap(Email + "Registration/LoginButton");
    Type(second, Email + "Login/EmailInput", "miner@x.io");
    Type(second, Email + "Login/PasswordInput", "pick-axe");
    // Read before the login tap because the launches have already loaded states; only a count
    // above this one proves a fresh load.
    const std::size_t loadedStates = backend.RequestsTo("game/getState");
    second.Tap(Email + "Login/LoginButton");
    ASSERT_TRUE(second.PumpUntil([&] { return second.Session()->Token() == account; }));
    // InGameplay alone could still be true for the scene being left, so the wait also asks for a
    // new getState request.
    ASSERT_TRUE(
        second.PumpUntil([&] { return second.InGameplay() && backend.RequestsTo("game/getState") > loadedStates; }));
    // The total spans both phones, so one login too many would show as 3.
    EXPECT_EQ(backend.RequestsTo("user/login"), 2u) << "the restored account's state loads under its own token";
    EXPECT_EQ(second.Token(), account);
    second.Pump(30);
    if (second.Shown(Popups + "OfflineIncomePopup")) {
        second.Tap(Popups + "OfflineIncomePopup/Panel/SkipButton");
        second.Pump(20);
    }
    const EndToEnd::PlayerView restored = second.Client();
    EXPECT_EQ(restored.Location, 2);
    EXPECT_EQ(restored.Gems, left.Gems);
    // Money is left out of the comparison with the first phone because income goes on accruing;
    // Agree below checks it within its slack.
    EXPECT_EQ(restored.Field, left.Field);
    EXPECT_TRUE(Agree(second));
}

} // namespace
