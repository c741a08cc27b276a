/*
 * Runs each account request as a static coroutine that takes its own copies of the shared session
 * and REST pointers, awaits a single backend call and then updates the session. The public methods
 * only start these coroutines: Register and Login hand the task to the caller, while Forget and
 * Delete drop the result. Session writes come after the answer has been checked, so a failed
 * request changes nothing locally. Logout is the exception, as it writes at once without a
 * request.
 */
#include "Scripts/GameCore/Connectors/EmailConnector.h"

#include "Platform/Device/DeviceId.h"
#include "Scripts/GameCore/Preloader/RestResultType.h"
#include "Scripts/GameCore/Services/Relaunch.h"

#include <utility>

namespace GameCore::Connectors {

using Preloader::RestResultType;

Platform::Tasks::Task<bool> EmailConnector::Register(Data::RegistrationData data) {
    return RegisterAsync(_sessionData, _restAPI, std::move(data));
}

void EmailConnector::Forget(Data::ForgetData data) {
    // The optional is tested before it is dereferenced, since reading an empty one is undefined.
    if (!data.Email || data.Email->empty()) {
        return;
    }
    // The trailing Forget belongs to the returned task, not to this class; the caller never learns
    // the outcome.
    ForgetAsync(_sessionData, _restAPI, *data.Email).Forget();
}

void EmailConnector::Delete() { DeleteAsync(_sessionData, _restAPI).Forget(); }

Platform::Tasks::Task<bool> EmailConnector::Login(Data::LoginData data) {
    return LoginAsync(_sessionData, _restAPI, std::move(data));
}

void EmailConnector::Logout() { _sessionData->SetEmail(std::nullopt); }

Platform::Tasks::Task<bool> EmailConnector::RegisterAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                                          std::shared_ptr<Preloader::RestAPI> restAPI,
                                                          Data::RegistrationData data) {
    // Checked ahead of the request, so a mistyped confirmation costs no backend call and leaves
    // the session untouched.
    if (data.Email != data.EmailConfirmation || data.Password != data.PasswordConfirmation) {
        co_return false;
    }
    // A session without a token sends an empty string, as does a missing referral code below.
    const std::string token = sessionData->Token().value_or("");
    const auto response =
        co_await restAPI->Register(token, data.Email, data.Password, data.ReferralCode.value_or(""));
    if (response.ResultType() != RestResultType::Success) {
        co_return false;
    }
    sessionData->SetEmail(data.Email);
    co_return true;
}

Platform::Tasks::Task<> EmailConnector::ForgetAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                                    std::shared_ptr<Preloader::RestAPI> restAPI, std::string email) {
    const auto response = co_await restAPI->Recover(email);
    if (response.ResultType() == RestResultType::Success) {
        // Success here means only that the recovery request was accepted, yet the session already
        // takes the address.
        sessionData->SetEmail(email);
    }
}

Platform::Tasks::Task<> EmailConnector::DeleteAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                                    std::shared_ptr<Preloader::RestAPI> restAPI) {
    // The account is named by the device identifier, not by the session's token or e-mail.
    const auto response = co_await restAPI->Delete(Platform::Device::DeviceUniqueIdentifier());
    // A bound e-mail would let the balance button offer the account that no longer exists.
    if (response.ResultType() == RestResultType::Success) {
        sessionData->SetEmail(std::nullopt);
    }
}

Platform::Tasks::Task<bool> EmailConnector::LoginAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                                       std::shared_ptr<Preloader::RestAPI> restAPI,
                                                       Data::LoginData data) {
    const auto response = co_await restAPI->RestoreByEmail(Platform::Device::DeviceUniqueIdentifier(), data.Email,
                                                           data.Password);
    // A success without a token would leave the session with no player id at all.
    if (response.ResultType() != RestResultType::Success || !response.Result() || response.Result()->empty()) {
        co_return false;
    }
    // The launch loads the state under this token: a device login could name another player
    // wherever the backend does not move the device to the restored account.
    sessionData->SetToken(*response.Result());
    sessionData->SetTokenRestored(true);
    sessionData->SetEmail(data.Email);
    // Comes after the session writes above, so that the relaunch sees the restored token and
    // e-mail.
    Services::Relaunch(*sessionData, Preloader::SessionData::LaunchReason::Restore);
    co_return true;
}

} // namespace GameCore::Connectors
