/*
 * Answers game and purchase calls by running the game core's rules on player records held in
 * memory, and writes those records to the store after the call. Answer checks the endpoint, method
 * and player, then takes one mutex, finds or makes the player, and lets Run carry out the action
 * picked from a table. While an action runs, events from the core are gathered by Record and Fill
 * copies them into the reply. The gathered lists, the pending purchase credit and the core itself
 * are shared by all players, so they depend on that mutex and on being reset between calls.
 */
#include "Tools/TestBackend/RulesGameEndpoints.h"

#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.Launcher/GameInstaller.h"
#include "Core/Orvel.Core.Network/Data/GameCoreResponse.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyMinerPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyUpgradePlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/CollectMissionPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"
#include "Core/Orvel.Core.State/Events/UseBonusEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.TopLevel/Services/SpinWheelService.h"
#include "Tools/TestBackend/CallFields.h"
#include "Tools/TestBackend/GameRecordJson.h"
#include "Tools/TestBackend/PlayerSnapshot.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Tools::TestBackend {
namespace {

namespace Data = Orvel::Core::Network::Data;
namespace Actions = Orvel::Core::PlayerActions::Actions;
namespace Commands = Orvel::Core::Commands;
namespace Repository = Orvel::Core::State::Repository;
namespace Events = Orvel::Core::State::Events;
using Orvel::Core::State::Config::GameConfig;
using Orvel::Core::State::Data::Currency;

// How long a bought subscription runs, and its boosts with it: thirty days.
constexpr std::int32_t SubscriptionSeconds = 30 * 24 * 60 * 60;
// Slots run from 0 to 63; SlotField rejects 64 and above as a bad call.
constexpr std::int32_t SlotCount = 64;

// The core installer with the backend's own clock and dice.
class BackendGameInstaller final : public Orvel::Core::Launcher::GameInstaller {
public:
    BackendGameInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory, std::shared_ptr<GameConfig> config,
                         std::function<std::int64_t()> clock, std::optional<std::int32_t> seed)
        : GameInstaller(std::move(factory), std::move(config)), _clock(std::move(clock)), _seed(seed) {}

protected:
    // A given seed makes the dice repeatable and a given clock replaces the core's own. Without
    // them the default-built executor and time service are registered.
    void InstallBindings() override {
        _container.RegisterInstance<Common::Utils::RandomExecutor>(
            _seed ? std::make_shared<Common::Utils::RandomExecutor>(*_seed) : std::make_shared<Common::Utils::RandomExecutor>());
        _container.RegisterInstance<Common::Utils::TimeService>(
            _clock ? std::make_shared<Common::Utils::TimeService>(_clock) : std::make_shared<Common::Utils::TimeService>());
    }

private:
    std::function<std::int64_t()> _clock;
    std::optional<std::int32_t> _seed;
};

// Throws both when the text does not parse and when parsing yields no value. From the constructor
// this reaches whoever builds the endpoints; from Load it becomes a 500 in Answer.
template <typename T>
T ReadDocument(const std::string& text, const char* what) {
    auto read = Orvel::Core::Network::Json::Parse<T>(text);
    if (!read.Ok() || !read.Value()) {
        throw std::invalid_argument(std::string(what) + " cannot be read: " + read.Error());
    }
    return std::move(*read.Value());
}

// A call whose form fields are missing or not in their text form.
struct BadCall {};

// Unwraps a field or ends the call with 400. That differs from an action returning false, which is
// a well-formed call the rules refuse: status 200 with Success false.
template <typename T>
T Required(std::optional<T> value) {
    if (!value) {
        throw BadCall{};
    }
    return std::move(*value);
}

std::int32_t SlotField(const FormFields& fields, std::string_view name) {
    const auto slot = Required(IntegerField(fields, name));
    if (slot < 0 || slot >= SlotCount) {
        throw BadCall{};
    }
    return slot;
}

} // namespace

struct RulesGameEndpoints::Impl {
    // What the backend knows of a player beside the core's records. A snapshot leaves the referral
    // figures empty, so Save writes these in columns of their own and State adds the referral ones
    // to its answer.
    struct PlayerEntry {
        // The income of the absences before the state requests since the last claim, until it
        // is claimed.
        std::optional<double> OfflineIncome;
        std::optional<std::string> ReferralCode;
        std::int32_t Referrals = 0;
        std::int32_t ReferralRewards = 0;
    };

    // One action: its method, and what it does on the player's records; false when the rules
    // refuse it.
    struct Action {
        const char* Method;
        bool (Impl::*Run)(const std::string& player, const FormFields& fields);
    };

    RulesGameOptions Options;
    std::shared_ptr<GameConfig> Config;
    // Stays 1 when the configuration names no locations.
    std::int32_t FirstLevel = 1;
    std::optional<Data::GameState> StartState;
    std::shared_ptr<Common::DI::IServiceProvider> Core;
    std::shared_ptr<Common::Utils::TimeService> Time;
    Common::Utils::DisposablePtr Subscription;

    std::shared_ptr<BackendStore> Store;

    // Held by Answer from before the player is looked up until the records are saved. The methods
    // below that touch Players, the core or the gathered lists take no lock themselves and expect
    // it held.
    std::mutex Mutex;
    // The players in the core, each loaded from the database on first use.
    std::map<std::string, PlayerEntry> Players;
    // Feeds the referral codes of new players. It starts from the number of stored records, so the
    // numbering does not begin again at zero after a restart.
    std::int32_t MadePlayers = 0;

    // A purchase token the running action credits, written with the player's records.
    struct Credit {
        std::string PurchaseToken;
        std::string Product;
    };
    // Set by the two purchase actions and written by Save. Answer clears it at the start of a
    // call, or the credit of an earlier call would be inserted again under the same primary key.
    std::optional<Credit> NewCredit;

    // What the running action granted, gathered from the core's events.
    bool Recording = false;
    std::vector<Data::MinerResponse> AddedMiners;
    std::vector<Data::BoostResponse> AddedBoosts;
    std::optional<std::string> SpinResult;

    // The order matters: the configuration is read before the installer that needs it, and the
    // events are subscribed to after the core exists. A configuration or start state that cannot
    // be read throws out of here.
    explicit Impl(RulesGameOptions options) : Options(std::move(options)) {
        Store = Options.Store ? Options.Store : std::make_shared<BackendStore>();
        MadePlayers = static_cast<std::int32_t>(Store->InTransaction([](SqliteDatabase& database) {
            auto count = database.Prepare("SELECT COUNT(*) FROM game_records");
            return count.Step() ? count.Integer(0) : std::int64_t{0};
        }));
        const auto summary = ReadDocument<Orvel::Core::Network::Helpers::ConfigSummary>(Options.ConfigText, "the configuration");
        Config = Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary);
        if (summary.Locations && !summary.Locations->Empty()) {
            // Starts at the largest value so that the first location replaces it. Orders 3, 1 and
            // 2 leave FirstLevel at 1, whatever the order of the keys.
            FirstLevel = std::numeric_limits<std::int32_t>::max();
            for (const auto& [key, location] : *summary.Locations) {
                FirstLevel = std::min(FirstLevel, location.Order);
            }
        }
        if (Options.StartStateText) {
            StartState = ReadDocument<Data::GameState>(*Options.StartStateText, "the start state");
        }
        BackendGameInstaller installer(std::make_shared<Common::DI::ServiceContainer>(), Config, Options.Clock,
                                       Options.Seed);
        Core = installer.Install();
        Time = Core->Resolve<Common::Utils::TimeService>();
        auto events = Core->Resolve<Orvel::Core::State::Services::EventSubscriptionService>();
        // The callback holds this object's address, so Impl must stay where it was built.
        // Subscribing to the base event means Record has to pick out the kinds it wants.
        Subscription = events->Subscribe<Events::Base::GameEvent>(
            Common::Utils::Callback<Events::Base::GameEvent>([this](const Events::Base::GameEvent& event) { Record(event); }));
    }

    // Ends the subscription before the members that Record uses are destroyed.
    ~Impl() {
        if (Subscription) {
            Subscription->Dispose();
        }
    }

    // Events outside a running action are dropped. Loading a player and settling income happen
    // with Recording off, so what they raise is not reported to the client as granted by the
    // action.
    void Record(const Events::Base::GameEvent& event) {
        if (!Recording) {
            return;
        }
        if (const auto* added = dynamic_cast<const Events::AddMinerEvent*>(&event)) {
            // The reply names a miner by its configuration id, so the miner is looked up from the
            // one the event carries.
            const auto miner = Core->Resolve<Repository::MinerRepository>()->Get(added->Miner());
            AddedMiners.push_back({miner->ConfigId(), added->Slot(), added->Source()});
        } else if (const auto* used = dynamic_cast<const Events::UseBonusEvent*>(&event)) {
            // Only a held bonus is the client's to apply; what an instant one did shows in the
            // balances and the added miners.
            if (used->Bonus()) {
                AddedBoosts.push_back({used->BoostType(), used->Duration(), used->Power()});
            }
        }
    }

    // Maps an endpoint to the method that runs it. The two read endpoints, getState and getConfig,
    // have no row and are handled in Answer. A new action needs a row here and a member with the
    // signature of Run.
    static const std::map<std::string, Action>& ActionTable() {
        static const std::map<std::string, Action> table = {
            {"game/spawnBox", {"POST", &Impl::SpawnBox}},
            {"game/buyMiner", {"POST", &Impl::BuyMiner}},
            {"game/orvels", {"POST", &Impl::Orvels}},
            {"game/swapMiners", {"POST", &Impl::SwapMiners}},
            {"game/removeMiner", {"POST", &Impl::RemoveMiner}},
            {"game/getFreeGem", {"POST", &Impl::GetFreeGem}},
            {"game/relocate", {"POST", &Impl::Relocate}},
            {"game/speedUpBlueBox", {"POST", &Impl::SpeedUpBlueBox}},
            {"game/useBonus", {"POST", &Impl::UseBonus}},
            {"game/spinWheel", {"POST", &Impl::SpinWheel}},
            {"game/getOfflineIncome", {"POST", &Impl::GetOfflineIncome}},
            {"game/buyUpgrade", {"POST", &Impl::BuyUpgrade}},
            {"game/collectMission", {"POST", &Impl::CollectMission}},
            {"purchase/purchase", {"POST", &Impl::Purchase}},
            {"purchase/subscription", {"POST", &Impl::BuySubscription}},
        };
        return table;
    }

    // The checks go from the path to the player: an unknown endpoint is 404, a known one called
    // with the wrong method 405, and an unknown player 404. None of them touches the player's
    // records.
    Reply Answer(const GameCall& call) {
        const std::string endpoint = call.Area + "/" + call.Action;
        const bool state = endpoint == "game/getState";
        const auto action = ActionTable().find(endpoint);
        if (endpoint != "game/getConfig" && !state && action == ActionTable().end()) {
            return {404, ""};
        }
        // An endpoint without a table row is one of the two read ones here and expects GET. A POST
        // to game/getState therefore gives 405, as does a GET to game/buyMiner.
        if ((action == ActionTable().end() ? "GET" : action->second.Method) != call.Method) {
            return {405, ""};
        }
        if (!call.KnownPlayer) {
            return {404, ""};
        }
        // Answered before the lock is taken: the text does not change after construction and no
        // player record is needed.
        if (endpoint == "game/getConfig") {
            return {200, Options.ConfigText};
        }
        std::lock_guard lock(Mutex);
        NewCredit.reset();
        // Stays null if Player throws, and then nothing is saved. A stored record that could not
        // be read is thus not overwritten.
        PlayerEntry* entry = nullptr;
        Reply reply;
        try {
            entry = &Player(call.Token);
            reply = Run(call, endpoint, state ? nullptr : &action->second, *entry);
        } catch (const BadCall&) {
            // Run clears the flag only when the action returns, so an exception has to clear it
            // here. Left on, it would let the next player's loading and settling be recorded.
            Recording = false;
            reply = {400, ""};
        } catch (const std::exception&) {
            // The rules failed half-way; what they changed stays. The message is not passed on.
            Recording = false;
            reply = {500, ""};
        }
        if (entry != nullptr) {
            try {
                // Runs after refused and failed calls too, since Settle may already have changed
                // the records, and after a state request, which moves the offline income and the
                // last update.
                Save(call.Token, *entry);
            } catch (const std::exception&) {
                // The prepared reply is dropped, so the client is not told of a success that was
                // not stored.
                return {500, ""};
            }
        }
        return reply;
    }

    // The call on the player's records; no action: the state request.
    Reply Run(const GameCall& call, const std::string& endpoint, const Action* action, PlayerEntry& entry) {
        if (action == nullptr) {
            return {200, State(call.Token, entry)};
        }
        // Brings the records up to the present first, so the action is judged on the money earned
        // so far and without bonuses that have run out.
        Settle(call.Token);
        // The lists are shared by all players; without clearing, the reply would repeat what an
        // earlier call granted.
        AddedMiners.clear();
        AddedBoosts.clear();
        SpinResult.reset();
        Recording = true;
        const bool success = (this->*(action->Run))(call.Token, call.Fields);
        Recording = false;
        // The wheel's reply is the common one with the prize's id added, so the same Fill serves
        // both. A refused spin leaves SpinResult empty.
        if (endpoint == "game/spinWheel") {
            Data::SpinResponse spin;
            Fill(spin, call.Token, success);
            spin.SpinResult = SpinResult;
            return {200, WriteJson(spin), !success};
        }
        Data::GameCoreResponse response;
        Fill(response, call.Token, success);
        return {200, WriteJson(response), !success};
    }

    // Looks in memory, then in the database, and makes a new player when both have none. The
    // reference stays good while other players are added, because a map does not move its entries.
    PlayerEntry& Player(const std::string& token) {
        const auto known = Players.find(token);
        if (known != Players.end()) {
            return known->second;
        }
        if (auto stored = Load(token)) {
            return Players.emplace(token, std::move(*stored)).first->second;
        }
        PlayerEntry entry;
        const std::int64_t now = Time->GetCurrentTime();
        if (StartState) {
            // The start state is shifted so that its Time is now. A snapshot taken last week does
            // not give a new player a week of absence.
            CreateFromSnapshot(*Core, token, MovedTo(*StartState, now), FirstLevel);
            entry.ReferralCode = StartState->ReferralCode ? StartState->ReferralCode : NewReferralCode();
            entry.Referrals = StartState->Referrals;
            entry.ReferralRewards = StartState->ReferralRewards;
        } else {
            const auto creation = Core->Resolve<Commands::Services::CreatePlayerService>();
            creation->CreatePlayer(token);
            creation->SetupPlayer(token, FirstLevel);
            // Absence is counted from the last update, so for a new player it starts at this
            // moment.
            Core->Resolve<Orvel::Core::State::Services::State::PlayerStateService>()->SetLastUpdate(token, now);
            entry.ReferralCode = NewReferralCode();
        }
        // Counted after the code is made, so the code carries the number of players before this
        // one.
        ++MadePlayers;
        return Players.emplace(token, std::move(entry)).first->second;
    }

    // With three records already stored, MadePlayers is 3 and the next code made is REF100003.
    std::string NewReferralCode() const { return "REF" + std::to_string(100000 + MadePlayers); }

    // The player's records as the database keeps them, made in the core as they were saved.
    std::optional<PlayerEntry> Load(const std::string& token) {
        // Only the row is read inside the transaction. Parsing it and building the core's records
        // follow once the store's lock is free.
        auto stored = Store->InTransaction([&](SqliteDatabase& database) -> std::optional<std::pair<std::string, PlayerEntry>> {
            auto row = database.Prepare(
                "SELECT state, offline_income, referral_code, referrals, referral_rewards FROM game_records WHERE token = ?");
            row.Bind(1, token);
            if (!row.Step()) {
                return std::nullopt;
            }
            PlayerEntry entry;
            entry.OfflineIncome = row.OptionalReal(1);
            entry.ReferralCode = row.OptionalText(2);
            // Save widened these from 32 bits, so narrowing them back loses nothing.
            entry.Referrals = static_cast<std::int32_t>(row.Integer(3));
            entry.ReferralRewards = static_cast<std::int32_t>(row.Integer(4));
            return std::pair{row.Text(0), std::move(entry)};
        });
        if (!stored) {
            return std::nullopt;
        }
        // Unlike the start state, a stored player is not moved to now. Its moments stay as saved,
        // so time that passed while the backend was not running has passed for the player as well.
        CreateFromSnapshot(*Core, token, ReadDocument<Data::GameState>(stored->first, "a stored player"), FirstLevel);
        return std::move(stored->second);
    }

    // The player's records after the call, and the purchase token it credited, in one
    // transaction.
    void Save(const std::string& token, const PlayerEntry& entry) {
        // The snapshot is taken and written out as text before the transaction opens, so a failure
        // here leaves the stored row untouched.
        const auto state = WriteJson(TakeSnapshot(*Core, token, Time->GetCurrentTime()));
        Store->InTransaction([&](SqliteDatabase& database) {
            database
                .Prepare("INSERT INTO game_records (token, state, offline_income, referral_code, referrals, "
                         "referral_rewards) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (token) DO UPDATE SET "
                         "state = excluded.state, offline_income = excluded.offline_income, "
                         "referral_code = excluded.referral_code, referrals = excluded.referrals, "
                         "referral_rewards = excluded.referral_rewards")
                .Bind(1, token)
                .Bind(2, state)
                .Bind(3, entry.OfflineIncome)
                .Bind(4, entry.ReferralCode)
                .Bind(5, std::int64_t{entry.Referrals})
                .Bind(6, std::int64_t{entry.ReferralRewards})
                .Run();
            // A plain INSERT: a purchase token already present fails on the primary key and rolls
            // back the records with it. CheckCredit has looked for the token earlier in the same
            // call.
            if (NewCredit) {
                database.Prepare("INSERT INTO credited_purchases (purchase_token, token, product) VALUES (?, ?, ?)")
                    .Bind(1, NewCredit->PurchaseToken)
                    .Bind(2, token)
                    .Bind(3, NewCredit->Product)
                    .Run();
            }
        });
    }

    // Whether a store purchase may be credited now. A token already credited is answered as it
    // was, Success without a second grant, when the same player sends it for the same product
    // again (a store delivers a purchase again until it is confirmed), and refused otherwise.
    enum class CreditCheck { New, AlreadyCredited, Refused };
    // Reads only. New does not reserve the token; the action must set NewCredit for Save to record
    // it. If player A was credited for product "x", A sending "x" again gets AlreadyCredited,
    // while A with "y" or player B gets Refused.
    CreditCheck CheckCredit(const std::string& player, const std::string& purchaseToken, const std::string& product) {
        return Store->InTransaction([&](SqliteDatabase& database) {
            auto row = database.Prepare("SELECT token, product FROM credited_purchases WHERE purchase_token = ?");
            row.Bind(1, purchaseToken);
            if (!row.Step()) {
                return CreditCheck::New;
            }
            return row.Text(0) == player && row.Text(1) == product ? CreditCheck::AlreadyCredited
                                                                    : CreditCheck::Refused;
        });
    }

    // The records as they stand; then the absence up to now joins the offline income waiting to
    // be claimed (a game loaded again before its claim keeps what it had not claimed), and income
    // is credited from now on.
    std::string State(const std::string& token, PlayerEntry& entry) {
        // One reading of the clock serves the snapshot, the absence and the new last update, so no
        // time falls between them or is counted twice.
        const std::int64_t now = Time->GetCurrentTime();
        // Taken before the last update is moved, so the client sees the records as they stood on
        // its return.
        auto snapshot = TakeSnapshot(*Core, token, now);
        snapshot.ReferralCode = entry.ReferralCode;
        snapshot.Referrals = entry.Referrals;
        snapshot.ReferralRewards = entry.ReferralRewards;
        const auto record = Core->Resolve<Repository::PlayerRepository>()->Get(token);
        // With 40 unclaimed and 15 for this absence the sum is 55. An empty value counts as 0, and
        // from here on there is a value to claim, even if it is 0.
        entry.OfflineIncome =
            entry.OfflineIncome.value_or(0.0) +
            Core->Resolve<Commands::Services::IncomeService>()->CalculateIncomeLimited(token, record->LastUpdate(), now);
        // Without this the next state request, or the next Settle, would count the same absence
        // again.
        Core->Resolve<Orvel::Core::State::Services::State::PlayerStateService>()->SetLastUpdate(token, now);
        return WriteJson(snapshot);
    }

    // What the game's frame loop does while the player plays: income up to now, then the end of
    // bonuses that ran out.
    void Settle(const std::string& token) {
        const auto commands = Core->Resolve<Commands::Services::GameCommandService>();
        // Income is calculated while bonuses that have just run out are still on the records; the
        // second command then deals with those.
        commands->Process(Commands::GameCommands::CalculateGameCommand(token));
        commands->Process(Commands::GameCommands::CheckBonusesGameCommand(token));
    }

    // Fills in balances as they stand after the action, not differences, so a refused call also
    // tells the client where it is.
    void Fill(Data::GameCoreResponse& response, const std::string& token, bool success) {
        const auto player = Core->Resolve<Repository::PlayerRepository>()->Get(token);
        response.Time = Time->GetCurrentTime();
        response.Success = success;
        response.Money = player->Money();
        response.Gems = player->Gems();
        response.Location = Core->Resolve<Repository::PlayerSlotsRepository>()->Get(token)->Level();
        response.BoxUnlockTime = Core->Resolve<Repository::PlayerBoxRepository>()->Get(token)->SpawnTime();
        response.MinerShop.emplace(Core->Resolve<Repository::PlayerShopRepository>()->Get(token)->BoughtCount());
        response.AddedMiners = AddedMiners;
        response.AddedBoosts = AddedBoosts;
    }

    // The common way into the core's rules; false means they refused the action, and becomes
    // Success false in the reply.
    bool Process(const Orvel::Core::PlayerActions::Base::PlayerAction& action) {
        return Core->Resolve<Orvel::Core::PlayerActions::Services::PlayerActionService>()->Process(action);
    }

    bool SpawnBox(const std::string& player, const FormFields&) { return Process(Actions::SpawnBoxPlayerAction(player)); }

    bool BuyMiner(const std::string& player, const FormFields& fields) {
        const auto level = Required(IntegerField(fields, "level"));
        const auto currency = Required(CurrencyField(fields, "currency"));
        // The checks run left to right: GetMiner is asked only for a level that exists, and the
        // core only for a miner the shop sells. An unknown level is a refusal, not a 500.
        return Config->Miners()->HasMiner(level) && Config->Shop()->Has(Config->Miners()->GetMiner(level)) &&
               Process(Actions::BuyMinerPlayerAction(player, level, currency));
    }

    bool Orvels(const std::string& player, const FormFields& fields) {
        // SlotField checks the range alone. Whether the two slots can be used together is left to
        // the core's rules.
        const auto slot1 = SlotField(fields, "slot1");
        const auto slot2 = SlotField(fields, "slot2");
        return Process(Actions::OrvelsPlayerAction(player, slot1, slot2));
    }

    bool SwapMiners(const std::string& player, const FormFields& fields) {
        const auto slot1 = SlotField(fields, "slot1");
        const auto slot2 = SlotField(fields, "slot2");
        return Process(Actions::SwapMinersPlayerAction(player, slot1, slot2));
    }

    bool RemoveMiner(const std::string& player, const FormFields& fields) {
        return Process(Actions::RemoveMinerPlayerAction(player, SlotField(fields, "slot")));
    }

    bool GetFreeGem(const std::string& player, const FormFields&) { return Process(Actions::GetFreeGemPlayerAction(player)); }

    bool Relocate(const std::string& player, const FormFields&) {
        // At the last location there is nowhere to go.
        const auto level = Core->Resolve<Repository::PlayerSlotsRepository>()->Get(player)->Level();
        // With locations 1 to 5, a player at 4 finds 5 and may move; at 5 the lookup of 6 fails
        // and the core is not asked.
        return Config->Locations()->HasLocation(level + 1) && Process(Actions::RelocatePlayerAction(player));
    }

    bool SpeedUpBlueBox(const std::string& player, const FormFields&) {
        return Process(Actions::SpeedUpBlueBoxPlayerAction(player));
    }

    bool UseBonus(const std::string& player, const FormFields& fields) {
        const auto id = Required(TextField(fields, "id"));
        // An id the configuration lacks is refused before the core sees it; BuyUpgrade and
        // CollectMission do the same.
        return Config->Bonuses()->Has(id) && Process(Actions::UseBonusPlayerAction(player, id));
    }

    bool SpinWheel(const std::string& player, const FormFields& fields) {
        const auto currency = Required(CurrencyField(fields, "currency"));
        const auto wheel = Core->Resolve<Orvel::Core::TopLevel::Services::SpinWheelService>();
        // An empty wheel is refused before PaySpin, so nobody pays for a spin that has no prize to
        // give.
        if (Config->Wheel()->Count() == 0 || !wheel->CanSpin(player, currency)) {
            return false;
        }
        wheel->PaySpin(player, currency);
        const auto prize = wheel->GetSpinResult();
        // Goes through the wheel's service rather than Process, but recording is on, so miners and
        // boosts the prize grants still reach the reply through their events.
        wheel->ApplySpinResult(player, *prize);
        SpinResult = prize->Id();
        return true;
    }

    bool GetOfflineIncome(const std::string& player, const FormFields& fields) {
        const bool multiply = Required(TruthField(fields, "multiply"));
        // The entry is there, since Answer calls Player before any action runs.
        auto& entry = Players.at(player);
        // Empty until a state request has worked out an absence, and again after a claim.
        if (!entry.OfflineIncome) {
            return false;
        }
        // With 50 waiting and a multiplier of 2, "True" pays 100 and "False" pays 50.
        const double income = *entry.OfflineIncome * (multiply ? Config->OfflineIncomeMultiplier() : 1);
        // Cleared so that a second claim is refused until the next state request.
        entry.OfflineIncome.reset();
        Core->Resolve<Orvel::Core::State::Services::State::PlayerStateService>()->AddMoney(player, income);
        return true;
    }

    bool BuyUpgrade(const std::string& player, const FormFields& fields) {
        const auto id = Required(TextField(fields, "id"));
        return Config->Upgrades()->Has(id) && Process(Actions::BuyUpgradePlayerAction(player, id));
    }

    bool CollectMission(const std::string& player, const FormFields& fields) {
        const auto id = Required(TextField(fields, "id"));
        return Config->Missions()->Has(id) && Process(Actions::CollectMissionPlayerAction(player, id));
    }

    // A store purchase counts once.
    bool Purchase(const std::string& player, const FormFields& fields) {
        const auto id = Required(TextField(fields, "id"));
        const auto purchaseToken = Required(TextField(fields, "purchaseToken"));
        std::shared_ptr<Orvel::Core::State::Config::IAPConfigItem> pack;
        // An unknown product is refused before the purchase token is looked up, so the token stays
        // free to be credited.
        if (!Config->IAPs()->TryGet(id, pack)) {
            return false;
        }
        const auto check = CheckCredit(player, purchaseToken, id);
        if (check != CreditCheck::New) {
            // A repeated delivery succeeds with no gems added and NewCredit left empty, so Save
            // inserts no second row.
            return check == CreditCheck::AlreadyCredited;
        }
        Core->Resolve<Orvel::Core::State::Services::State::PlayerStateService>()->AddGems(player, pack->Gems());
        // Saved in the same transaction as the gems, so the store never holds the one without the
        // other.
        NewCredit = Credit{purchaseToken, id};
        return true;
    }

    // Any subscription product runs thirty days from now, or from the end of the one held, and
    // grants the configuration's subscription boosts for as long.
    bool BuySubscription(const std::string& player, const FormFields& fields) {
        const auto id = Required(TextField(fields, "subscriptionId"));
        const auto purchaseToken = Required(TextField(fields, "purchaseToken"));
        const auto check = CheckCredit(player, purchaseToken, id);
        if (check != CreditCheck::New) {
            return check == CreditCheck::AlreadyCredited;
        }
        NewCredit = Credit{purchaseToken, id};
        const auto subscription = Core->Resolve<Repository::PlayerSubscriptionRepository>()->Get(player);
        // A subscription with ten days left then ends forty days from now. One that has ended,
        // however long ago, counts from now and ends in thirty days.
        const std::int64_t from = std::max(subscription->ActiveTill(), Time->GetCurrentTime());
        // ActiveTill is in clock ticks while the length is in seconds, hence the factor. The
        // boosts below take the length in seconds as it is.
        subscription->SetActiveTill(from + Common::Utils::TimeService::TicksPerSecond * SubscriptionSeconds);
        const auto bonuses = Core->Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>();
        for (const auto& item : *Config->Subscription()) {
            bonuses->Apply(player, item.Type(), SubscriptionSeconds, item.Value());
        }
        return true;
    }
};

RulesGameEndpoints::RulesGameEndpoints(RulesGameOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
RulesGameEndpoints::~RulesGameEndpoints() = default;

Reply RulesGameEndpoints::Answer(const GameCall& call) { return _impl->Answer(call); }

} // namespace Tools::TestBackend
