#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Network/Data/GameCoreResponse.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Data/LoginData.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/GameCore/Preloader/RestResponse.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace GameCore::Preloader {

// The backend's REST interface, one operation per endpoint: each builds the relative path and
// the form fields and returns the transport's result unchanged. The session token travels as a
// path segment after "game/" or "purchase/" (registration alone sends it as a form field); it is
// percent-encoded there, as the device identifier is in the login's query, so that no value can
// reach another endpoint or add parameters. Tokens and device identifiers passed in, and the
// tokens the login and the e-mail restore answer with, are registered with the log's secret mask.
class RestAPI final {
public:
    template <typename T>
    using Call = Platform::Tasks::Task<RestResponse<T>>;
    using GameCoreResponse = NetworkData::GameCoreResponse;
    using Currency = StateData::Currency;

    Call<std::string> Version();
    Call<bool> Status();
    Call<NetworkData::LoginData> UserLogin(const std::string& deviceId);
    Call<void> Register(const std::string& token, const std::string& email, const std::string& password,
                        const std::string& referralCode);
    Call<void> Recover(const std::string& email);
    Call<void> Delete(const std::string& deviceId);
    Call<std::string> RestoreByEmail(const std::string& deviceId, const std::string& email, const std::string& password);

    Call<NetworkHelpers::ConfigSummary> GetConfig(const std::string& token);
    Call<NetworkData::GameState> GetState(const std::string& token);
    Call<GameCoreResponse> SpawnBox(const std::string& token);
    Call<GameCoreResponse> BuyMiner(const std::string& token, std::int32_t level, Currency currency);
    Call<GameCoreResponse> Orvels(const std::string& token, std::int32_t slot1, std::int32_t slot2);
    Call<GameCoreResponse> SwapMiners(const std::string& token, std::int32_t slot1, std::int32_t slot2);
    Call<GameCoreResponse> RemoveMiner(const std::string& token, std::int32_t slot);
    Call<GameCoreResponse> GetFreeGem(const std::string& token);
    Call<GameCoreResponse> Relocate(const std::string& token);
    Call<GameCoreResponse> SpeedUpBlueBox(const std::string& token);
    Call<GameCoreResponse> UseBonus(const std::string& token, const std::string& id);
    Call<NetworkData::SpinResponse> SpinWheel(const std::string& token, Currency currency);
    Call<GameCoreResponse> GetOfflineIncome(const std::string& token, bool multiply);
    Call<GameCoreResponse> BuyUpgrade(const std::string& token, const std::string& id);
    Call<GameCoreResponse> CollectMission(const std::string& token, const std::string& id);
    Call<GameCoreResponse> Purchase(const std::string& token, const std::string& id, const std::string& purchaseToken);
    Call<GameCoreResponse> Subscription(const std::string& token, const std::string& subscriptionId,
                                        const std::string& purchaseToken);

    using Dependencies = Common::DI::Inject<RestClient>;
    explicit RestAPI(std::shared_ptr<RestClient> restClient)
        : _restClient(std::move(restClient)) {}

private:
    // "game/" + the encoded token + "/" + action, and the same for "purchase/".
    static std::string GamePath(const std::string& token, const char* action);
    static std::string PurchasePath(const std::string& token, const char* action);

    std::shared_ptr<RestClient> _restClient;
};

} // namespace GameCore::Preloader
