#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/GameCore/Data/ForgetData.h"
#include "Scripts/GameCore/Data/LoginData.h"
#include "Scripts/GameCore/Data/RegistrationData.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/Relaunch.h"

#include <memory>
#include <utility>

namespace GameCore::Connectors {

// The e-mail account operations of the e-mail popup. They call the backend directly, show
// nothing, and treat every outcome but Success as a failure that leaves the session as it was;
// Register and Login report their outcome, so that the popup never shows a success that did not
// happen.
class EmailConnector final {
public:
    // The scene a restored account starts again from.
    static constexpr const char* RestartScene = Services::RelaunchScene;

    // Binds the e-mail and password to the session's player. False, with nothing sent, when the
    // e-mail or the password differs from its confirmation (exactly, letter case included).
    Platform::Tasks::Task<bool> Register(Data::RegistrationData data);
    // Asks for a password recovery mail; an absent or empty e-mail sends nothing.
    void Forget(Data::ForgetData data);
    // Deletes the device's account at the backend; once the backend confirms, the session's
    // e-mail is forgotten, as the account it named is gone.
    void Delete();
    // Moves this device to the account of the e-mail; true once restored. On success the session
    // takes the restored account's token and e-mail, and the game starts again from the launch
    // sequence, which loads that account's state under that token: the running state was made
    // under the old one.
    Platform::Tasks::Task<bool> Login(Data::LoginData data);
    // Forgets the e-mail locally; nothing is sent.
    void Logout();

    using Dependencies = Common::DI::Inject<Preloader::SessionData, Preloader::RestAPI>;
    EmailConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                   std::shared_ptr<Preloader::RestAPI> restAPI)
        : _sessionData(std::move(sessionData)), _restAPI(std::move(restAPI)) {}

private:
    // The coroutines hold their own references, never the connector, across their waits.
    static Platform::Tasks::Task<bool> RegisterAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                                     std::shared_ptr<Preloader::RestAPI> restAPI,
                                                     Data::RegistrationData data);
    static Platform::Tasks::Task<> ForgetAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                               std::shared_ptr<Preloader::RestAPI> restAPI, std::string email);
    static Platform::Tasks::Task<> DeleteAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                               std::shared_ptr<Preloader::RestAPI> restAPI);
    static Platform::Tasks::Task<bool> LoginAsync(std::shared_ptr<Preloader::SessionData> sessionData,
                                              std::shared_ptr<Preloader::RestAPI> restAPI, Data::LoginData data);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Preloader::RestAPI> _restAPI;
};

} // namespace GameCore::Connectors
