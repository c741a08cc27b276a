/*
 * Turns each game operation into one request on the shared transport: a path, optional form fields
 * and the type the answer is parsed as. Paths carrying the session token are built by GamePath or
 * PurchasePath, which register the token with the log's mask while the arguments are still being
 * evaluated, so the mask is in place before the transport can log the call. The two operations
 * whose answers bring a token are wrapped in MaskingToken, which registers it before the caller
 * sees the response. A failed exchange comes back as the response's result type.
 */
#include "Scripts/GameCore/Preloader/RestAPI.h"

#include "Platform/Http/PercentEncoding.h"
#include "Platform/Log/Log.h"

namespace GameCore::Preloader {
namespace {

using NetworkData::GameState;
using NetworkData::LoginData;
using NetworkData::SpinResponse;
using NetworkHelpers::ConfigSummary;

// The token and the device identifier never reach the log, wherever a line quotes them.
const std::string& Secret(const std::string& value) {
    // Registering comes before the return, so wrapping a value in place, inside a path or a form
    // field, masks it before the enclosing call runs. The reference handed back is to the caller's
    // own string and is valid only as long as that string lives.
    Platform::Log::RegisterSecret(value);
    return value;
}

// A token the backend hands out is masked from the moment it arrives, before anything that
// holds it can write a line: the answer's own reader never logs a user endpoint's body.
Platform::Tasks::Task<RestResponse<LoginData>> MaskingToken(RestAPI::Call<LoginData> call) {
    // The request went out when the argument was built; this only waits for the answer. The task
    // is taken by value, so the coroutine's frame keeps it alive across the suspension.
    RestResponse<LoginData> response = co_await call;
    // Either part can be absent: the result after a failed exchange or a null body, the token
    // inside a parsed login. There is then nothing to mask, and the response passes on as it came.
    if (response.Result() && response.Result()->Token) {
        Secret(*response.Result()->Token);
    }
    co_return response;
}

// The same for an answer whose whole body is the token, so the parsed text itself is registered.
Platform::Tasks::Task<RestResponse<std::string>> MaskingToken(RestAPI::Call<std::string> call) {
    RestResponse<std::string> response = co_await call;
    if (response.Result()) {
        Secret(*response.Result());
    }
    co_return response;
}

} // namespace

std::string RestAPI::GamePath(const std::string& token, const char* action) {
    // With the token "a/b" and the action "getState" this gives "game/a%2Fb/getState": the slash
    // in the token stays inside its own segment.
    return "game/" + Platform::Http::EncodePathSegment(Secret(token)) + "/" + action;
}

std::string RestAPI::PurchasePath(const std::string& token, const char* action) {
    return "purchase/" + Platform::Http::EncodePathSegment(Secret(token)) + "/" + action;
}

RestAPI::Call<std::string> RestAPI::Version() { return _restClient->Get<std::string>("version"); }

// The result is an optional bool: testing Result() only tells that a value arrived. An answer of
// false still holds one, so callers must read the value itself.
RestAPI::Call<bool> RestAPI::Status() { return _restClient->Get<bool>("status"); }

RestAPI::Call<LoginData> RestAPI::UserLogin(const std::string& deviceId) {
    return MaskingToken(
        _restClient->Get<LoginData>("user/login?deviceId=" + Platform::Http::EncodeQueryValue(Secret(deviceId))));
}

RestAPI::Call<void> RestAPI::Register(const std::string& token, const std::string& email, const std::string& password,
                                      const std::string& referralCode) {
    // This Post overload reads no answer body, so the caller learns only Success or Disconnected;
    // a status of 400 or above looks the same as a lost connection.
    return _restClient->Post("user/registerEmail", RestFormData{{"token", Secret(token)},
                                                                {"email", email},
                                                                {"password", password},
                                                                {"referralCode", referralCode}});
}

RestAPI::Call<void> RestAPI::Recover(const std::string& email) {
    return _restClient->Post("user/recoverEmail", RestFormData{{"email", email}});
}

RestAPI::Call<void> RestAPI::Delete(const std::string& deviceId) {
    return _restClient->Post("user/delete", RestFormData{{"deviceId", Secret(deviceId)}});
}

RestAPI::Call<std::string> RestAPI::RestoreByEmail(const std::string& deviceId, const std::string& email,
                                                   const std::string& password) {
    return MaskingToken(_restClient->Post<std::string>(
        "user/restoreByEmail", RestFormData{{"deviceId", Secret(deviceId)}, {"email", email}, {"password", password}}));
}

RestAPI::Call<ConfigSummary> RestAPI::GetConfig(const std::string& token) {
    // ConfigSummary as the answer type is also what makes the transport leave this body out of the
    // log; with another type it would be written there.
    return _restClient->Get<ConfigSummary>(GamePath(token, "getConfig"));
}

RestAPI::Call<GameState> RestAPI::GetState(const std::string& token) {
    return _restClient->Get<GameState>(GamePath(token, "getState"));
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::SpawnBox(const std::string& token) {
    // nullopt stands for no form fields: the token in the path and the action name are the whole
    // request.
    return _restClient->Post<GameCoreResponse>(GamePath(token, "spawnBox"), std::nullopt);
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::BuyMiner(const std::string& token, std::int32_t level,
                                                           Currency currency) {
    // Each field converts to text through RestFormValue: level 3 is sent as "3", the currency as
    // its member's name.
    return _restClient->Post<GameCoreResponse>(GamePath(token, "buyMiner"),
                                               RestFormData{{"level", level}, {"currency", currency}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::Orvels(const std::string& token, std::int32_t slot1,
                                                         std::int32_t slot2) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "orvels"),
                                               RestFormData{{"slot1", slot1}, {"slot2", slot2}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::SwapMiners(const std::string& token, std::int32_t slot1,
                                                             std::int32_t slot2) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "swapMiners"),
                                               RestFormData{{"slot1", slot1}, {"slot2", slot2}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::RemoveMiner(const std::string& token, std::int32_t slot) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "removeMiner"), RestFormData{{"slot", slot}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::GetFreeGem(const std::string& token) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "getFreeGem"), std::nullopt);
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::Relocate(const std::string& token) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "relocate"), std::nullopt);
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::SpeedUpBlueBox(const std::string& token) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "speedUpBlueBox"), std::nullopt);
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::UseBonus(const std::string& token, const std::string& id) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "useBonus"), RestFormData{{"id", id}});
}

RestAPI::Call<SpinResponse> RestAPI::SpinWheel(const std::string& token, Currency currency) {
    return _restClient->Post<SpinResponse>(GamePath(token, "spinWheel"), RestFormData{{"currency", currency}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::GetOfflineIncome(const std::string& token, bool multiply) {
    // The flag is sent as "True" or "False", with the capital letter.
    return _restClient->Post<GameCoreResponse>(GamePath(token, "getOfflineIncome"),
                                               RestFormData{{"multiply", multiply}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::BuyUpgrade(const std::string& token, const std::string& id) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "buyUpgrade"), RestFormData{{"id", id}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::CollectMission(const std::string& token, const std::string& id) {
    return _restClient->Post<GameCoreResponse>(GamePath(token, "collectMission"), RestFormData{{"id", id}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::Purchase(const std::string& token, const std::string& id,
                                                           const std::string& purchaseToken) {
    return _restClient->Post<GameCoreResponse>(PurchasePath(token, "purchase"),
                                               RestFormData{{"id", id}, {"purchaseToken", purchaseToken}});
}

RestAPI::Call<RestAPI::GameCoreResponse> RestAPI::Subscription(const std::string& token,
                                                               const std::string& subscriptionId,
                                                               const std::string& purchaseToken) {
    // The product goes under "subscriptionId" here, while Purchase names its field "id".
    return _restClient->Post<GameCoreResponse>(
        PurchasePath(token, "subscription"),
        RestFormData{{"subscriptionId", subscriptionId}, {"purchaseToken", purchaseToken}});
}

} // namespace GameCore::Preloader
