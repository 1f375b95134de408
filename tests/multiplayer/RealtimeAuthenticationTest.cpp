/*
 * Checks the login that rests on the realtime connection. Loading the scene brings the connection
 * up; a login while connected is announced at once, and one after a disconnect passes through
 * Connecting first. One login and one connection serve the whole test, so its steps depend on
 * their order.
 */
#include "multiplayer/connection/RealtimeAuthentication.h"
#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "support/SessionTest.h"

namespace {

using RealtimeAuthenticationTest = SessionTest;

TEST_F(RealtimeAuthenticationTest, ALoginAsksForTheConnectionOnlyWhenThereIsNone) {
    LogInWithAllManagers();
    // The general login must leave the client unconnected, or the connection seen after loading
    // the scene would prove nothing.
    ASSERT_FALSE(RealtimeClient::Current().IsConnected());
    LoadScene([](SceneBuilder& scene) {
        scene.Add<RealtimeConnectToMaster>();
        scene.Add<RealtimeAuthentication>();
    });
    // Any scene's login is reached as its kind, as the connecting screen and the managers reach it.
    Authentication& login = *Find<RealtimeAuthentication>();
    EXPECT_TRUE(login.IsOK());
    EXPECT_TRUE(RealtimeClient::Current().IsConnected()) << "the connection was asked for";
    EXPECT_EQ(login.GetPlayerName(), "Player");
    EXPECT_EQ(login.GetPlayerId(), "");
    EXPECT_FALSE(login.IsNewUser());
    EXPECT_TRUE(login.IsOnlineRequired());

    Tracked listener;
    std::vector<ConnectingPhase> phases;
    int logins = 0;
    login.OnAuthStateChanged.Subscribe(&listener, [&](ConnectingPhase phase) { phases.push_back(phase); });
    login.OnAuthenticated.Subscribe(&listener, [&](Authentication& who) {
        EXPECT_EQ(&who, &login);
        ++logins;
    });
    login.Authenticate();
    EXPECT_TRUE(phases.empty()) << "already connected";
    EXPECT_EQ(logins, 1);

    Find<RealtimeConnectToMaster>()->Disconnect();
    login.Authenticate();
    // The new connection needs frames to come up, unlike the first call, whose login was counted
    // without a step.
    Step(2);
    EXPECT_EQ(phases, std::vector{ConnectingPhase::Connecting});
    EXPECT_EQ(logins, 2);
}

} // namespace
