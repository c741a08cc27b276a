/*
 * Drives the e-mail connector against the test backend and checks two sides after each action: the
 * requests the backend received and what the session then holds. The fixture gives each test a new
 * session with the token of a player already logged in under a fixed device id, then clears the
 * request list, so counts and indexes start at the action under test. Register and Login are
 * awaited for their bool. Forget and Delete are only started, so their tests let the frame loop
 * settle before looking at the session.
 */
#include "Scripts/GameCore/Connectors/EmailConnector.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Tests/Scripts/GameCore/Preloader/RestTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using namespace GameCore::Preloader;
using namespace RestTestSupport;
using GameCore::Connectors::EmailConnector;
using GameCore::Data::ForgetData;
using GameCore::Data::LoginData;
using GameCore::Data::RegistrationData;

namespace {

constexpr const char* Device = "device-mail-1";

// The connector against the test backend, with this device logged in to a player of its own.
class EmailConnectorTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The login and delete requests carry this value as deviceId, and the tests compare it
        // with Device. An environment variable belongs to the whole process, so TearDown unsets it
        // to keep it out of later tests.
        setenv("ORVEL_DEVICE_ID", Device, 1);
        token = backend->Accounts().LogIn(Device).Token;
        session = std::make_shared<SessionData>();
        session->Setup(token, std::nullopt, nullptr, nullptr);
        connector = std::make_shared<EmailConnector>(session, std::make_shared<RestAPI>(client));
        backend->ClearRequests();
    }

    void TearDown() override {
        unsetenv("ORVEL_DEVICE_ID");
        BackendFixture::TearDown();
    }

    // Lets the frame loop run until every started operation has ended.
    static void Settle() { Tests::Support::WaitForTasksToEnd(); }

    // Lets the frame loop run until the backend has received that many requests.
    void WaitForRequests(std::size_t count) {
        // Waits for at least the count and only then checks for exactly the count. Waiting for
        // equality would never end if one request too many arrived between two looks.
        Tests::Support::WaitFor([&] { return backend->Requests().size() >= count; },
                                std::to_string(count) + " requests to reach the backend");
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_EQ(backend->Requests().size(), count);
    }

    std::vector<std::string> Endpoints() const {
        std::vector<std::string> names;
        for (const auto& request : backend->Requests()) {
            names.push_back(request.Endpoint);
        }
        return names;
    }

    // Another player with a bound e-mail, to restore on this device.
    std::string AddAccount(const std::string& email, const std::string& password) {
        // Works on the account table directly, so nothing is added to the recorded requests. The
        // second device id keeps this player and its token apart from the fixture's own.
        const std::string other = backend->Accounts().LogIn("device-other").Token;
        // EXPECT, because ASSERT can be used only in functions that return void and this one
        // returns the token.
        EXPECT_EQ(backend->Accounts().Register(other, email, password), Tools::TestBackend::AccountTable::Outcome::Done);
        return other;
    }

    std::string token;
    std::shared_ptr<SessionData> session;
    std::shared_ptr<EmailConnector> connector;
};

} // namespace

TEST_F(EmailConnectorTest, RegisterRefusesAnyConfirmationThatDiffersWithoutARequest) {
    // Each row differs in one confirmation only: letter case in the e-mail, letter case in the
    // password, then a trailing space. The comparison therefore neither folds case nor trims.
    const std::vector<RegistrationData> cases = {
        {"me@x.io", "Me@x.io", "secret", "secret", std::nullopt},  // letter case counts
        {"me@x.io", "me@x.io", "secret", "Secret", std::nullopt},
        {"me@x.io", "me@x.io ", "secret", "secret", "REF"},
    };
    for (const auto& data : cases) {
        EXPECT_FALSE(Await(connector->Register(data))) << data.EmailConfirmation << " / " << data.PasswordConfirmation;
    }
    EXPECT_TRUE(backend->Requests().empty());
    EXPECT_EQ(session->Email(), std::nullopt);
}

TEST_F(EmailConnectorTest, RegisterBindsTheEmailAndSendsAnEmptyReferralCodeWhenNoneIsGiven) {
    EXPECT_TRUE(Await(connector->Register({"me@x.io", "me@x.io", "secret", "secret", std::nullopt})));
    EXPECT_EQ(session->Email(), "me@x.io");
    const auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Endpoint, "user/registerEmail");
    // The form is compared as a sequence of pairs, so the order of the fields counts as well as
    // their values.
    EXPECT_EQ(requests[0].Form, (Tools::TestBackend::FormFields{
                                    {"token", token}, {"email", "me@x.io"}, {"password", "secret"}, {"referralCode", ""}}));
}

TEST_F(EmailConnectorTest, ARefusedRegistrationIsFalseAndLeavesTheSessionAlone) {
    AddAccount("taken@x.io", "pw");
    // The session starts with another address, so the last check can tell an untouched e-mail from
    // one that was cleared or replaced.
    session->SetEmail("old@x.io");
    EXPECT_FALSE(Await(connector->Register({"taken@x.io", "taken@x.io", "secret", "secret", "CODE"})));
    EXPECT_EQ(session->Email(), "old@x.io");
    EXPECT_EQ(backend->Requests().at(0).Form.back(), (std::pair<std::string, std::string>{"referralCode", "CODE"}));
}

TEST_F(EmailConnectorTest, ForgetSendsNothingWithoutAnEmailAndTakesTheEmailOnlyWhenTheBackendKnowsIt) {
    // A missing e-mail and an empty one are treated alike: neither reaches the backend.
    connector->Forget(ForgetData{std::nullopt});
    connector->Forget(ForgetData{""});
    Settle();
    EXPECT_TRUE(backend->Requests().empty());

    // An unknown address is still sent, which is why recoverEmail appears twice in the final list;
    // only the session stays without an e-mail.
    connector->Forget(ForgetData{"nobody@x.io"});
    Settle();
    EXPECT_EQ(session->Email(), std::nullopt);

    AddAccount("known@x.io", "pw");
    connector->Forget(ForgetData{"known@x.io"});
    Settle();
    EXPECT_EQ(session->Email(), "known@x.io");
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"user/recoverEmail", "user/recoverEmail"}));
}

TEST_F(EmailConnectorTest, LoginReportsItsOutcomeAndTakesTheRestoredTokenAndEmailOnlyOnSuccess) {
    const std::string other = AddAccount("mine@x.io", "right");
    struct Case {
        const char* fault;  // on the restore endpoint, or none
        LoginData data;
    };
    // The first two rows fail on their credentials. The last three use the right ones, so only the
    // fault set on the endpoint can make the login fail.
    const std::vector<Case> refused = {
        {nullptr, {"mine@x.io", "wrong"}},
        {nullptr, {"nobody@x.io", "right"}},
        {"null", {"mine@x.io", "right"}},
        {"empty", {"mine@x.io", "right"}},
        {"status:500", {"mine@x.io", "right"}},
    };
    for (const auto& attempt : refused) {
        if (attempt.fault != nullptr) {
            backend->Faults().Set("user/restoreByEmail", FaultOf(attempt.fault));
        }
        EXPECT_FALSE(Await(connector->Login(attempt.data))) << attempt.data.Email << " " << (attempt.fault ? attempt.fault : "");
        EXPECT_EQ(session->Token(), token);
        EXPECT_EQ(session->Email(), std::nullopt);
        // Without this the last fault would still be set when the good login after the loop is
        // tried.
        backend->Faults().ClearAll();
    }

    EXPECT_TRUE(Await(connector->Login(LoginData{"mine@x.io", "right"})));
    EXPECT_EQ(session->Token(), other);
    EXPECT_EQ(session->Email(), "mine@x.io");
    const auto requests = backend->Requests();
    // Five refused attempts and one good one make six requests, so a failed login is not repeated
    // on its own.
    ASSERT_EQ(requests.size(), refused.size() + 1);
    EXPECT_EQ(requests.back().Form.front(), (std::pair<std::string, std::string>{"deviceId", Device}));
}

// The restored token is the session's from the moment it arrives: whatever logs a line about the
// new player (a failure that names it, say) must not write it out.
TEST_F(EmailConnectorTest, TheRestoredTokenIsMaskedInTheLogFromItsArrivalAndMarkedAsRestored) {
    const std::string other = AddAccount("masked@x.io", "right");
    // Shows that the text passes unchanged before the login. Without this, the masked result below
    // could be due to something that was there earlier.
    ASSERT_EQ(Platform::Log::Mask("id " + other), "id " + other);
    EXPECT_TRUE(Await(connector->Login(LoginData{"masked@x.io", "right"})));
    EXPECT_EQ(Platform::Log::Mask("id " + other), "id ***");
    EXPECT_TRUE(session->TokenRestored());
}

TEST_F(EmailConnectorTest, ARestoredAccountStartsTheGameAgainFromTheLaunchSequence) {
    Platform::Engine::Runtime runtime;
    // An empty scene builder is enough, since only the name of the active scene is checked.
    runtime.Scenes().Register(EmailConnector::RestartScene, [](Platform::Engine::Scene&) {});
    // Set to true first, so that finding it false afterwards shows the restore has stopped the
    // play.
    session->SetWorking(true);
    AddAccount("mine@x.io", "right");
    EXPECT_TRUE(Await(connector->Login(LoginData{"mine@x.io", "right"})));
    runtime.RunFrames(1, 0.016f);
    EXPECT_EQ(runtime.ActiveScene().Name(), EmailConnector::RestartScene);
    EXPECT_FALSE(session->Working());
    EXPECT_EQ(session->Launch(), SessionData::LaunchReason::Restore);
}

TEST_F(EmailConnectorTest, DeleteSendsTheDeviceAndForgetsTheEmailOnlyOnceTheBackendConfirms) {
    session->SetEmail("me@x.io");
    backend->Faults().Set("user/delete", FaultOf("status:500"));
    connector->Delete();
    // Makes sure the request did reach the backend. Otherwise an e-mail still in the session could
    // just mean that nothing had been sent yet.
    WaitForRequests(1);
    Settle();
    EXPECT_EQ(session->Email(), "me@x.io");

    backend->Faults().ClearAll();
    connector->Delete();
    Settle();
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"user/delete", "user/delete"}));
    EXPECT_EQ(backend->Requests()[1].Form.front(), (std::pair<std::string, std::string>{"deviceId", Device}));
    EXPECT_EQ(session->Email(), std::nullopt);
    // Deleting clears the e-mail but keeps the session's token.
    EXPECT_EQ(session->Token(), token);
}

TEST_F(EmailConnectorTest, LogoutForgetsTheEmailWithoutARequest) {
    session->SetEmail("me@x.io");
    connector->Logout();
    // Checked without waiting for any frame: Logout has done its work by the time it returns.
    EXPECT_EQ(session->Email(), std::nullopt);
    EXPECT_TRUE(backend->Requests().empty());
}
