/*
 * Turns response and state records into compact JSON text. Each WriteJson overload builds an
 * ordered JSON object member by member and dumps it; the two responses share AnswerJson for their
 * common members. Optional parts go through OptionalJson, which writes null for an absent one, and
 * maps go through MapJson. The order of the assignments is the order in the text, so moving a line
 * changes the output.
 */
#include "Tools/TestBackend/GameRecordJson.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace Tools::TestBackend {
namespace {

namespace Data = Orvel::Core::Network::Data;
using Json = nlohmann::ordered_json;

template <typename E>
auto Code(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// JSON member names are strings, so an integer key is written in decimal: 7 mapped to 3 gives
// {"7":3}. The branch is chosen at compile time because std::to_string takes no string. An empty
// map gives {}, not null.
template <typename M>
Json MapJson(const M& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) {
        if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
            object[key] = value;
        } else {
            object[std::to_string(key)] = value;
        }
    }
    return object;
}

// write is called only when there is a value, and gets the value itself; its result must convert
// to Json to match the null branch.
template <typename T, typename Write>
Json OptionalJson(const std::optional<T>& value, Write write) {
    return value ? write(*value) : Json(nullptr);
}

Json AnswerJson(const Data::GameCoreResponse& response) {
    Json json = Json::object();
    json["Time"] = response.Time;
    json["Success"] = response.Success;
    json["Money"] = response.Money;
    json["Gems"] = response.Gems;
    json["Location"] = response.Location;
    json["BoxUnlockTime"] = response.BoxUnlockTime;
    json["MinerShop"] = OptionalJson(response.MinerShop, [](const auto& map) { return MapJson(map); });
    json["AddedMiners"] = OptionalJson(response.AddedMiners, [](const auto& miners) {
        Json list = Json::array();
        for (const auto& miner : miners) {
            // A list of name-value pairs with string names is taken as an object, so each miner
            // becomes one object in the array.
            list.push_back({{"Config", miner.Config}, {"Slot", miner.Slot}, {"Source", Code(miner.Source)}});
        }
        return list;
    });
    json["AddedBoosts"] = OptionalJson(response.AddedBoosts, [](const auto& boosts) {
        Json list = Json::array();
        for (const auto& boost : boosts) {
            list.push_back({{"Type", Code(boost.Type)}, {"Duration", boost.Duration}, {"Power", boost.Power}});
        }
        return list;
    });
    return json;
}

} // namespace

std::string WriteJson(const Data::GameCoreResponse& response) { return AnswerJson(response).dump(); }

// SpinResult follows all the shared members, as null when it is absent.
std::string WriteJson(const Data::SpinResponse& response) {
    Json json = AnswerJson(response);
    json["SpinResult"] = OptionalJson(response.SpinResult, [](const std::string& id) { return Json(id); });
    return json.dump();
}

// Nested optionals keep two kinds of absence apart: without the Miners part the member is null,
// while a part without its map gives an object whose inner Miners is null. Shop, Bonuses and
// Missions work alike.
std::string WriteJson(const Data::GameState& state) {
    Json json = Json::object();
    json["Time"] = state.Time;
    json["ReferralCode"] = OptionalJson(state.ReferralCode, [](const std::string& code) { return Json(code); });
    json["Referrals"] = state.Referrals;
    json["ReferralRewards"] = state.ReferralRewards;
    json["Player"] = OptionalJson(state.Player, [](const Data::PlayerState& part) {
        return Json{{"Money", part.Money}, {"Gems", part.Gems}, {"LastUpdate", part.LastUpdate}};
    });
    // Even a single name-value pair in the outer braces makes an object, here {"Level":4} for
    // level 4.
    json["Slots"] = OptionalJson(state.Slots, [](const Data::PlayerSlotsState& part) { return Json{{"Level", part.Level}}; });
    json["Miners"] = OptionalJson(state.Miners, [](const Data::PlayerMinersState& part) {
        Json miners = Json::object();
        miners["Miners"] = OptionalJson(part.Miners, [](const auto& map) { return MapJson(map); });
        miners["MaxLevelAchieved"] = part.MaxLevelAchieved;
        return miners;
    });
    json["Box"] = OptionalJson(state.Box, [](const Data::PlayerBoxState& part) { return Json{{"SpawnTime", part.SpawnTime}}; });
    json["Shop"] = OptionalJson(state.Shop, [](const Data::PlayerShopState& part) {
        Json shop = Json::object();
        shop["BoughtCount"] = OptionalJson(part.BoughtCount, [](const auto& map) { return MapJson(map); });
        return shop;
    });
    json["Bonuses"] = OptionalJson(state.Bonuses, [](const Data::PlayerBonusesState& part) {
        Json bonuses = Json::object();
        bonuses["Bonuses"] = OptionalJson(part.Bonuses, [](const auto& list) {
            Json items = Json::array();
            for (const auto& bonus : list) {
                items.push_back(
                    {{"BoostType", Code(bonus.BoostType)}, {"ActiveTill", bonus.ActiveTill}, {"Power", bonus.Power}});
            }
            return items;
        });
        return bonuses;
    });
    json["FreeGem"] =
        OptionalJson(state.FreeGem, [](const Data::PlayerFreeGemState& part) { return Json{{"UnlockTime", part.UnlockTime}}; });
    json["Missions"] = OptionalJson(state.Missions, [](const Data::PlayerMissionsState& part) {
        Json missions = Json::object();
        missions["Stats"] = OptionalJson(part.Stats, [](const auto& map) { return MapJson(map); });
        // Parentheses convert the list itself; braces could wrap it in one more array.
        missions["Collected"] = OptionalJson(part.Collected, [](const auto& list) { return Json(list); });
        return missions;
    });
    json["Subscription"] = OptionalJson(state.Subscription, [](const Data::PlayerSubscriptionState& part) {
        return Json{{"ActiveTill", part.ActiveTill}};
    });
    // dump throws when a string, such as the referral code, is not valid UTF-8.
    return json.dump();
}

} // namespace Tools::TestBackend
