/*
 * Drives the client's backend calls through a network that can go down, lose an answer or have one
 * altered, and compares what was sent with what the server stored. Ordinary calls wait in a queue
 * and leave 1.6 seconds apart, so many of the times below follow from a call's place in it. The
 * fixture logs in and notes the gold before a test begins. Restart followed by LogInWithPanels
 * plays the next run of the game, whose login must already account for the calls that the run
 * before left waiting.
 */
#include "UnreliableServer.h"
#include "engine/core/Log.h"
#include "items/model/WearableCatalog.h"
#include "items/model/WearableItemData.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/reset/TimedContentHandler.h"
#include "modes/adventure/Adventure.h"
#include "server/player/Accounts.h"
#include "session/gateway/BackendInventoryAPI.h"
#include "session/gateway/ConnectionUI.h"
#include "session/player/PlayerDataSaver.h"
#include "session/startup/QuitApplication.h"

using namespace testing;

namespace {

class GatewayTest : public UnreliableServerTest {
protected:
    explicit GatewayTest(bool hasDisplay = false) : UnreliableServerTest(hasDisplay) {}

    void SetUp() override {
        LogInWithPanels();
        // Read after the login, so that Earned() counts only what the test itself adds, whatever a
        // new player is given.
        m_StartingGold = Stored()["Currencies"]["SC"];
    }

    // Apart from SetUp because a restart takes the scene with it: a test that plays a second run
    // calls this again to get the panels back.
    void LogInWithPanels() {
        LogIn([](SceneObject& root) {
            root.Add<ConnectionUI>();
            root.Add<QuitApplication>();
        });
    }

    int Earned() { return Stored()["Currencies"]["SC"].get<int>() - m_StartingGold; }

    int m_StartingGold = 0;
};

TEST_F(GatewayTest, ABurstIsSpacedOut) {
    const double start = Time::RealNow();
    for (int i = 0; i < 3; ++i)
        m_API->CloudAddCurrency("SC", 10);
    ASSERT_TRUE(Settle());
    const auto after = [start](double seconds) { return DoubleNear(start + seconds, 0.05); };
    // The first call leaves at once and each later one 1.6 seconds after the one before it: 0,
    // 1.6, 3.2. The tolerance of 0.05 leaves room for the length of a frame.
    EXPECT_THAT(m_Network->TimesOf("addCurrency2"), ElementsAre(after(0), after(1.6), after(3.2)));
}

TEST_F(GatewayTest, ARecordGoesOutWithTheTicketOfItsSendingFirstAndThenItsMembersAsWritten) {
    // Drops the calls of the login, so that the first entry is the currency call that the end of
    // the test looks at.
    m_Network->Sent.clear();
    m_API->CloudAddCurrency("EN", 80);
    m_API->CloudUpdateGatherable("updateKits", 2, false, true);
    m_API->CloudFinishChallenge(3, true, 1);
    m_API->CloudWatchDailyAd({});
    m_API->CloudShouldResetTimedContent({});
    m_API->CloudUpdatePlayerDataMany({{"terms_accepted", "True"}, {"name_changes", "1"}}, {}, {}, false);
    // The ticket update made inside GatherCalls is not sent by itself: it travels in the
    // purchase's "grants" list, with its own arguments and without a session ticket.
    m_API->CloudPurchaseSkill(
        0, m_API->GatherCalls([this] { m_API->CloudUpdateGatherable("updateTickets", 1, false, true); }), {});
    ASSERT_TRUE(Settle());

    std::map<std::string, std::vector<std::string>> members;
    for (const auto& [request, time] : m_Network->Sent) {
        // A member is listed as "ticket" only when its value is the very ticket that the request
        // was sent with; a stale one would appear under its plain name and fail the comparisons
        // below.
        for (const auto& [name, value] : request.Arguments.items())
            members[request.Function].push_back(name == "sessionTicket" && value == request.SessionTicket ? "ticket"
                                                                                                          : name);
    }
    EXPECT_THAT(members["addCurrency2"], ElementsAre("ticket", "key", "value"));
    EXPECT_THAT(members["updateKits"], ElementsAre("ticket", "initial", "amount", "add"));
    EXPECT_THAT(members["finishChallenge"], ElementsAre("ticket", "challengeNum", "win", "difficulty"));
    EXPECT_THAT(members["watchDailyAd"], IsEmpty());
    EXPECT_THAT(members["resetTimedContent2"], IsEmpty());
    // The fields come from a map of texts, so their order is not part of the check, unlike the
    // records above, whose members must keep the order they were written in.
    EXPECT_THAT(members["updatePlayerDataMultiple"], UnorderedElementsAre("terms_accepted", "name_changes"));
    const auto purchase =
        std::ranges::find(m_Network->Sent, std::string(BackendFunctions::PurchaseSkill),
                          [](const UnreliableTransport::SentCall& call) { return call.Request.Function; });
    ASSERT_NE(purchase, m_Network->Sent.end());
    std::vector<std::string> carried;
    for (const auto& [name, value] : purchase->Request.Arguments["grants"][0]["arguments"].items())
        carried.push_back(name);
    EXPECT_THAT(carried, ElementsAre("initial", "amount", "add")) << "a call carried inside another";
    EXPECT_FALSE(m_Network->Sent.front().Request.SessionTicket.empty());
    EXPECT_EQ(m_Network->Sent.front().Request.Arguments["value"], "80") << "an amount travels as text";
}

TEST_F(GatewayTest, AnUpgradeThatWaitsBehindOtherCallsSendsTheItemAsItIsWhenItGoes) {
    const auto item =
        std::make_shared<WearableItemData>(WearableCatalog::Instance().All().front(), Rarity::Rare, 1, "first");
    m_API->CloudAddCurrency("SC", 10);
    // The currency call takes the first place, so the upgrade leaves about 1.6 seconds later. The
    // item is changed in between, and the values sent must be those of the later moment, which
    // works because the call holds on to the shared item and not to its fields.
    Find<BackendInventoryAPI>()->UpgradeItemRarity(item, {});
    item->ItemInstanceId = "later";
    item->Rarity = Rarity::Epic;
    ASSERT_TRUE(Settle());
    const auto upgrade =
        std::ranges::find(m_Network->Sent, std::string(BackendFunctions::UpgradeItem),
                          [](const UnreliableTransport::SentCall& call) { return call.Request.Function; });
    ASSERT_NE(upgrade, m_Network->Sent.end());
    EXPECT_EQ(upgrade->Request.Arguments["itemInstanceId"], "later");
    EXPECT_EQ(upgrade->Request.Arguments["rarity"], static_cast<int>(Rarity::Epic));
}

TEST_F(GatewayTest, AnAwaitedAnswerIsPacedLikeTheSavesAheadOfIt) {
    for (int i = 0; i < 3; ++i)
        m_API->CloudAddCurrency("SC", 10);
    bool isAnswered = false;
    m_API->CloudPurchaseSkill(0, {}, {&m_Listener, [&] { isAnswered = true; }});
    // Three saves leave at 0, 1.6 and 3.2 seconds, which puts the purchase at 4.8. At 4.6 it can't
    // have been answered yet, and at 4.9 it must have been.
    WaitSeconds(4.6f);
    EXPECT_FALSE(isAnswered);
    WaitSeconds(0.3f);
    EXPECT_TRUE(isAnswered);
}

TEST_F(GatewayTest, QuietCallsAreSentOnceAndRaiseNothingWhenTheyFail) {
    m_Network->IsDown = true;
    int failures = 0;
    m_API->OnRequestFailed.Subscribe(&m_Listener, [&] { ++failures; });
    m_API->SetPlayerAvatarURL("12");
    m_API->CloudAddTowerKills(3, {}, {});
    WaitSeconds(5);
    // Nothing is pending after the failure, so the quiet calls were given up and not queued for
    // another try. The second wait shows the same from the other side: with the network back, no
    // tower kills arrive.
    EXPECT_EQ(m_API->GetDataRequests(), 0);
    EXPECT_EQ(failures, 0);
    m_Network->IsDown = false;
    WaitSeconds(5);
    EXPECT_THAT(m_Network->TimesOf("addTowerKills"), IsEmpty());
}

TEST_F(GatewayTest, ALaterWriteNeverOvertakesOneThatIsBeingSentAgain) {
    m_Network->IsDown = true;
    m_API->SaveUserData("name_changes", "old");
    // Long enough for the first write to fail and be waiting for another try when the second is
    // made. Both go to the same key, so if the newer one went first, the retry would put "old"
    // back over it.
    WaitSeconds(8);
    m_Network->IsDown = false;
    m_API->SaveUserData("name_changes", "new");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stored()["UserData"]["name_changes"], "new");
}

TEST_F(GatewayTest, TheFourteenthPendingCallShowsThePanel) {
    for (int i = 0; i < 13; ++i)
        m_API->CloudAddCurrency("SC", 1);
    EXPECT_FALSE(Find<ConnectionUI>()->IsShown());
    m_API->CloudAddCurrency("SC", 1);
    // Thirteen pending calls leave the panel hidden and one more shows it. By 5.1 seconds only the
    // calls of 0, 1.6, 3.2 and 4.8 have left, so the panel goes away while others still wait: time
    // closes it, not an empty queue.
    WaitSeconds(4.9f);
    EXPECT_TRUE(Find<ConnectionUI>()->IsShown());
    WaitSeconds(0.2f);
    EXPECT_FALSE(Find<ConnectionUI>()->IsShown());
}

TEST_F(GatewayTest, ACallWhoseAnswerIsLostAppliesOnceAndStillReachesItsCaller) {
    // The server runs the call and only its answer goes missing, so the client has to send it
    // again. The server must know the repeat for the same call: 7 gold is earned and not 14, and
    // the caller hears one answer.
    m_Network->LoseAnswerOf = "addCurrency2";
    int answers = 0;
    m_API->Call("addCurrency2", {{"key", "SC"}, {"value", "7"}},
                {&m_Listener, [&](const CloudAnswer& answer) { answers += answer.IsSuccess(); }},
                {&m_Listener, [] { ADD_FAILURE() << "a call that ran was reported as failed"; }});
    ASSERT_TRUE(Settle());
    EXPECT_THAT(m_Network->TimesOf("addCurrency2"), SizeIs(2));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Earned(), 7);
}

TEST_F(GatewayTest, AnOutageIsRetriedAtACappedPaceAndOnlyAFailureCallbackEndsACall) {
    m_Network->IsDown = true;
    int failures = 0;
    bool wasTold = false;
    m_API->OnRequestFailed.Subscribe(&m_Listener, [&] { ++failures; });
    // This call has a failure callback, so the first failure is handed to the caller and the call
    // is over. The currency call has none and stays pending, which is why one request is left
    // after two minutes.
    m_API->CloudUpdatePlayerData("name_changes", "1", {}, {&m_Listener, [&] { wasTold = true; }}, false);
    m_API->CloudAddCurrency("SC", 3);
    WaitSeconds(120);
    EXPECT_TRUE(wasTold);
    EXPECT_EQ(m_API->GetDataRequests(), 1);
    // Between 15 and 20 failures in 120 seconds means a try about every 6 to 8 seconds. Without a
    // cap on the growing delay there would be far fewer.
    EXPECT_THAT(failures, AllOf(Ge(15), Le(20)));

    m_Network->IsDown = false;
    // A little more than one full retry delay, so the waiting call gets its next try wherever in
    // that delay the network came back.
    WaitSeconds(8.1f);
    EXPECT_EQ(Earned(), 3);
    EXPECT_FALSE(Stored()["UserData"].contains("name_changes"));
}

TEST_F(GatewayTest, AnEndedMembershipIsToldAgainUntilTheServerHasIt) {
    Spawn<Adventure>();
    Spawn<TimedContentHandler>();
    Spawn<MembershipManager>();
    Step();
    int updates = 0;
    Find<MembershipManager>()->OnUpdated.Subscribe(&m_Listener, [&] { ++updates; });
    m_Network->IsDown = true;
    // Revoked by hand once only. The further updates come from the manager, which hears of the
    // failed write and revokes again, so the loop ends by itself when a write gets through.
    Find<MembershipManager>()->Revoke();
    WaitSeconds(30);
    EXPECT_GT(updates, 2) << "each failed write revokes again";
    m_Network->IsDown = false;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stored()["ReadOnlyData"]["member"], "false");
}

TEST_F(GatewayTest, ARefusedCallEndsReleasesItsCallerAndHoldsUpNothing) {
    // Empty until an answer comes, which keeps a call that was never answered apart from one that
    // was refused.
    std::optional<bool> success;
    m_API->Call("addCurrency2", {{"key", "SC"}, {"value", "-1"}},
                {&m_Listener, [&](const CloudAnswer& answer) { success = answer.IsSuccess(); }});
    m_API->CloudAddCurrency("SC", 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(success, false);
    EXPECT_EQ(Earned(), 2);
    // The refusal is logged as an error, and taking it here also removes it from the errors that
    // would count against the test.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("addCurrency2 was refused")));
}

TEST_F(GatewayTest, WhatARunLeavesUnsentIsInTheNextLoginsPayloadExactlyOnce) {
    // The first call is applied but its answer is lost, so the client still holds it when the run
    // ends. The second has not left yet. Both must be handed over at the next login, and the first
    // must not count twice: 1 + 10 = 11, not 12.
    m_Network->LoseAnswerOf = "addCurrency2";
    m_API->CloudAddCurrency("SC", 1);
    m_API->CloudAddCurrency("SC", 10);
    Find<PlayerDataSaver>()->AddSaveData("build_saves", "{}");
    Step(2);

    // The second round shows that what was handed over was also struck off: if it were sent once
    // more, the balance would grow past 11.
    for (int run = 0; run < 2; ++run) {
        Restart();
        LogInWithPanels();
        EXPECT_EQ(m_Login->Info().GetBalance("SC"), m_StartingGold + 11);
        EXPECT_EQ(m_Login->Info().FindReadOnlyData("build_saves"), "{}");
    }
}

TEST_F(GatewayTest, CallsThatSomeoneWaitsOnSurviveAKillBeforeTheyLeaveAndApplyOnce) {
    // Each kind of call adds to a digit of its own, so a wrong balance tells which one was lost or
    // doubled: 3 x 1 + 10 + 100 + 1000 = 1113. The quiet -1, on whose answer nobody waits, must
    // leave no trace in the sum.
    for (int i = 0; i < 3; ++i)
        m_API->CloudAddCurrency("SC", 1);
    const auto adding = [](int gold) { return nlohmann::json{{"key", "SC"}, {"value", std::to_string(gold)}}; };
    const auto ignored = [](const CloudAnswer&) {};
    m_API->Call("addCurrency2", adding(10), {&m_Listener, ignored});
    m_API->Call("addCurrency2", adding(100), {&m_Listener, ignored}, {&m_Listener, [] {}});
    m_API->CallQuietly("addCurrency2", adding(1000), {&m_Listener, ignored});
    m_API->CallQuietly("addCurrency2", adding(-1));
    m_API->CloudRollLoot({}, {&m_Listener, ignored});
    Step(2);
    // Makes sure that the restart comes while the rest still waits: only the first call may have
    // left.
    ASSERT_THAT(m_Network->TimesOf("addCurrency2"), SizeIs(1));

    for (int run = 0; run < 2; ++run) {
        Restart();
        LogInWithPanels();
        EXPECT_EQ(m_Login->Info().GetBalance("SC"), m_StartingGold + 1113);
        // The loot roll is sent by the run after the kill and not by the one after that, since the
        // first has settled it.
        EXPECT_THAT(m_Network->TimesOf("rollLoot2"), SizeIs(run == 0 ? 1 : 0));
    }
}

TEST_F(GatewayTest, AnOpeningThatAKillCutsShortIsNotSentByTheNextRun) {
    m_API->CloudAddCurrency("SC", 1);
    // Unlike the loot roll, the opening and settling of chests must not outlive the run that asked
    // for them. The currency call queued ahead of them does survive, so the balance shows that the
    // rest of the queue was carried over.
    m_API->CloudOpenChests(1, 1, {&m_Listener, [](const CloudAnswer&) {}});
    m_API->CloudSettleChests(1, 1, {}, {&m_Listener, [](const CloudAnswer&) {}});
    Step(2);
    Restart();
    LogInWithPanels();
    ASSERT_TRUE(Settle());
    EXPECT_THAT(m_Network->TimesOf("openChests2"), IsEmpty());
    EXPECT_EQ(m_Login->Info().GetBalance("SC"), m_StartingGold + 1);
}

TEST_F(GatewayTest, ARefusedSessionLeavesALastingNoticeAndTheNextLoginSavesWhatWaited) {
    // Starting a session from another device ends the one this client holds, so its next call is
    // refused. The server is changed directly, and the client learns of it only from the answer.
    OnServer([](server::Context& context, server::Player& player) {
        server::Accounts(context).StartSession(player, "tablet");
    });
    m_API->CloudAddCurrency("SC", 5);
    Step(3);
    // An ordinary connection panel is asked for with a time of its own; the session notice must
    // still be there long after that time has passed.
    Find<ConnectionUI>()->ShowBadConnectionPanel(3);
    WaitSeconds(60);
    EXPECT_TRUE(Find<ConnectionUI>()->IsSessionNoticeShown());
    // One try in a whole minute: a refused session is not an outage, so the call waits for a login
    // instead of being sent again and again.
    EXPECT_THAT(m_Network->TimesOf("addCurrency2"), SizeIs(1));

    m_Login->Authenticate();
    ASSERT_TRUE(StepUntil([&] { return m_Login->IsOK(); }));
    EXPECT_EQ(m_Login->Info().GetBalance("SC"), m_StartingGold + 5);
}

// The server answers a call of an ended session with {"validSessionTicket": false}: the player is told once, and a
// caller hears the answer only when its call is one that is answered all the same.
TEST_F(GatewayTest, AnAnswerThatRefusesTheSessionIsWarnedOfAndReachesOnlyAnUngatedCaller) {
    const Log::Recorder log;
    OnServer([](server::Context& context, server::Player& player) {
        server::Accounts(context).StartSession(player, "tablet");
    });
    // Collects the answers instead of setting a flag, so that a second answer to the same call
    // would be noticed.
    std::vector<CloudAnswer> tower;
    int rolls = 0;
    m_API->CloudFinishTower({&m_Listener, [&](const CloudAnswer& answer) { tower.push_back(answer); }});
    m_API->CloudRollLoot({}, {&m_Listener, [&] { ++rolls; }});
    WaitSeconds(30);

    EXPECT_TRUE(Find<ConnectionUI>()->IsSessionNoticeShown());
    EXPECT_EQ(std::ranges::count(log.Lines(), "[BackendAPI] INVALID SESSION TICKET"), 1);
    ASSERT_EQ(tower.size(), 1u);
    EXPECT_TRUE(tower[0].IsInvalidSessionTicketResponse());
    EXPECT_THAT(m_Network->TimesOf(BackendFunctions::FinishTowerRun), SizeIs(1)) << "not sent again";
    EXPECT_EQ(rolls, 0);
}

TEST_F(GatewayTest, TheEndOfARaidIsWrittenAsAnEventEvenWhenTheAnswerRefusesTheSession) {
    OnServer([](server::Context& context, server::Player& player) {
        server::Accounts(context).StartSession(player, "tablet");
    });
    m_API->CloudFinishRaid(3, 1);
    WaitSeconds(5);
    // Calls without an event name read as "" and are passed over, so only the event itself is
    // counted, whichever function carries it.
    EXPECT_EQ(std::ranges::count_if(m_Network->Sent,
                                    [](const UnreliableTransport::SentCall& call) {
                                        return call.Request.Arguments.value("EventName", "") == "raid_finished";
                                    }),
              1);
}

TEST_F(GatewayTest, ARefusalThatComesBackWhileTheNextLoginIsUnderWayIsWarnedOfButNotShown) {
    const Log::Recorder log;
    std::atomic<int> refused = 0;
    // Only the first answer is turned into a refusal. The server has already added the gold by
    // then, so the repeat after the login must not add it again: 5 is earned, not 10.
    m_Network->Tamper = [&](const std::string& function, net::Answer& answer) {
        if (function == "addCurrency2" && refused++ == 0)
            answer.Result = {{"validSessionTicket", false}};
    };
    m_API->CloudAddCurrency("SC", 5);
    // The login has to begin after the call has left and before its answer is dealt with;
    // otherwise the refusal would belong to no login under way and would show the notice.
    ASSERT_TRUE(StepUntil([&] { return !m_Network->TimesOf("addCurrency2").empty(); }));
    m_Login->Authenticate();
    ASSERT_TRUE(StepUntil([&] { return m_Login->IsOK(); }));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(std::ranges::count(log.Lines(), "[BackendAPI] INVALID SESSION TICKET"), 1);
    EXPECT_FALSE(Find<ConnectionUI>()->IsSessionNoticeShown());
    EXPECT_EQ(Earned(), 5) << "sent again by the new login";
}

TEST(SessionCheckTest, AnyBooleanUnderTheKeyRefusesTheSessionAndNothingElseDoes) {
    // The type of the value decides and not its truth: even true refuses, while the text "false"
    // and the number 0 do not. A null or an array as the result has to be read without an
    // exception.
    const std::pair<nlohmann::json, bool> cases[] = {
        {{{"validSessionTicket", false}}, true},
        {{{"validSessionTicket", true}}, true},
        {{{"validSessionTicket", "false"}}, false},
        {{{"validSessionTicket", 0}}, false},
        {{{"success", true}}, false},
        {nullptr, false},
        {nlohmann::json::array({false}), false},
    };
    for (const auto& [result, isRefused] : cases)
        EXPECT_EQ(CloudAnswer(result).IsInvalidSessionTicketResponse(), isRefused) << result.dump();
}

TEST(AnswerTextTest, AnIntegerIsReadFromTheTextOfANumberOrOfAText) {
    // The whole text has to be an integer: 12.5 is not cut to 12, and true does not count as 1. A
    // missing key or a null result gives no value, so the caller can tell it from a real 0.
    const std::pair<nlohmann::json, std::optional<int>> cases[] = {
        {{{"floor", 12}}, 12},
        {{{"floor", "12"}}, 12},
        {{{"floor", "-3"}}, -3},
        {{{"floor", 12.5}}, std::nullopt},
        {{{"floor", "12.5"}}, std::nullopt},
        {{{"floor", "twelve"}}, std::nullopt},
        {{{"floor", true}}, std::nullopt},
        {{{"wave", 3}}, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& [result, floor] : cases)
        EXPECT_EQ(CloudAnswer(result).GetIntText("floor"), floor) << result.dump();
}

TEST_F(GatewayTest, TheDraftRunIsSentAsItStandsWhenTheCallLeaves) {
    for (int i = 0; i < 2; ++i)
        m_API->CloudAddCurrency("SC", 1);
    DraftRunData run{.Wave = 3, .Skills = {1}};
    // The callback returns the run at the moment it is asked. Two currency calls are ahead, so it
    // is asked about 3.2 seconds later, when the run already holds wave 4. It refers to the local
    // run, which therefore has to live until Settle is done.
    m_API->CloudFinishDraftRun([&run] { return run; }, {});
    run = {.Wave = 4, .Skills = {7, 2}};
    ASSERT_TRUE(Settle());
    const auto sent = std::ranges::find(m_Network->Sent, std::string(BackendFunctions::FinishDraftRun),
                                        [](const auto& call) { return call.Request.Function; });
    ASSERT_NE(sent, m_Network->Sent.end());
    EXPECT_EQ(sent->Request.Arguments["runData"], R"({"Wave":4,"Skills":[7,2]})");
}

class GatewayPanelTest : public GatewayTest {
protected:
    // Reading the texts of a panel needs a display, which the other gateway tests do without.
    GatewayPanelTest() : GatewayTest(true) {}
};

TEST_F(GatewayPanelTest, AFailureShowsThePanelButNeverWhatTheServerSaidOfIt) {
    const Log::Recorder log;
    int failures = 0;
    m_Network->Tamper = [&failures](const std::string& function, net::Answer& answer) {
        if (function == BackendFunctions::CurrencyAdd && failures++ == 0)
            answer = {answer.Id, {}, BackendError{BackendErrorCode::ServiceUnavailable, "The disk is full"}};
    };
    m_API->CloudAddCurrency("SC", 5);
    ASSERT_TRUE(StepUntil([] { return Find<ConnectionUI>()->IsShown(); }, 2));
    WaitSeconds(0.5f);
    const std::vector<std::string> panel = ReadWithin("badConnection");
    EXPECT_THAT(panel, Contains("Not saved yet")) << "the local server's panel, coloured as a failure";
    EXPECT_THAT(panel, Each(Not(HasSubstr("disk"))));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Earned(), 5);
    for (const std::string& line : log.Lines())
        EXPECT_THAT(line, Not(HasSubstr("disk"))) << "logged";
}

TEST_F(GatewayTest, WhatWaitedWhenASessionEndedIsNeverSentUnderAnotherAccount) {
    OnServer([](server::Context& context, server::Player& player) {
        server::Accounts(context).StartSession(player, "tablet");
    });
    m_API->CloudAddCurrency("SC", 5);
    m_API->SaveUserData("name_changes", "1");
    WaitSeconds(10);
    ASSERT_TRUE(Find<ConnectionUI>()->IsSessionNoticeShown());
    const std::string first = m_Login->GetPlayerId();

    const std::filesystem::path keys = DataFolder() / "first-account";
    std::filesystem::create_directory(keys);
    // Both files have to go. With "device-id.login" left behind, a missing key fails the login
    // instead of making a new player.
    for (const char* file : {"device-id", "device-id.login"})
        std::filesystem::rename(DataFolder() / file, keys / file);
    m_Login->Authenticate();
    ASSERT_TRUE(StepUntil([&] { return m_Login->IsOK(); }));
    ASSERT_NE(m_Login->GetPlayerId(), first);
    WaitSeconds(10);
    // The count includes the refused try before the switch, so a second one would have gone out
    // under the new account.
    EXPECT_THAT(m_Network->TimesOf("addCurrency2"), SizeIs(1)) << "only the refused one";
    EXPECT_FALSE(Stored()["UserData"].contains("name_changes"));

    for (const char* file : {"device-id", "device-id.login"})
        std::filesystem::rename(keys / file, DataFolder() / file);
    m_Login->Authenticate();
    ASSERT_TRUE(StepUntil([&] { return m_Login->IsOK(); }));
    ASSERT_EQ(m_Login->GetPlayerId(), first);
    // Read without a Settle in between: the login of the first account itself has to deliver what
    // waited for it.
    EXPECT_EQ(Earned(), 5);
    EXPECT_EQ(Stored()["UserData"]["name_changes"], "1");
}

TEST_F(GatewayTest, TheSaverSendsTheLatestValuesEveryIntervalAndOnPauseAndLosesNoneToAnOutage) {
    const auto saver = Find<PlayerDataSaver>();
    saver->AddSaveData("equipment", "first");
    saver->AddSaveData("equipment", "second");
    // The save is due at about 45 seconds: nothing has been sent at 44, and at 46 the value is
    // stored. Adding the same key twice keeps the later value only.
    WaitSeconds(44);
    EXPECT_THAT(m_Network->TimesOf("updatePlayerReadOnlyDataMany"), IsEmpty());
    WaitSeconds(2);
    EXPECT_EQ(Stored()["ReadOnlyData"]["equipment"], "second");

    m_Network->IsDown = true;
    saver->AddSaveData("equipment", "third");
    saver->AddSaveData("companions", "kept");
    WaitSeconds(50);
    // By now the write of "third" and "kept" has failed during the outage. Taking it up again must
    // not put "third" back over the newer value, yet must still bring "companions", which was not
    // added again.
    saver->AddSaveData("equipment", "fourth");
    // Losing the focus stands for the pause: the saver sends at once instead of waiting for its
    // next interval.
    Engine::Current().OnFocusChanged.Raise(false);
    m_Network->IsDown = false;
    WaitSeconds(10);
    EXPECT_EQ(Stored()["ReadOnlyData"]["equipment"], "fourth");
    EXPECT_EQ(Stored()["ReadOnlyData"]["companions"], "kept");
}

TEST_F(GatewayTest, QuittingSavesWithoutThePacing) {
    for (int i = 0; i < 10; ++i)
        m_API->CloudAddCurrency("SC", 1);
    Find<PlayerDataSaver>()->AddSaveData("equipment", "worn");
    Engine::Current().RequestClose();
    // At the usual pace the tenth call would leave only after 9 x 1.6 = 14.4 seconds, far beyond
    // the limit given here.
    ASSERT_TRUE(StepUntil([] { return Engine::Current().HasQuit(); }, 1));
    EXPECT_EQ(Earned(), 10);
    EXPECT_EQ(Stored()["ReadOnlyData"]["equipment"], "worn");
}

TEST_F(GatewayTest, AForcedCloseDoesNotWaitForeverForAServerThatIsGone) {
    m_Network->IsDown = true;
    m_API->CloudAddCurrency("SC", 1);
    Engine::Current().RequestClose();
    // Closing by force gives up after a while even though the call is unsaved, in contrast to the
    // quit button in the next test.
    EXPECT_TRUE(StepUntil([] { return Engine::Current().HasQuit(); }, 5));
}

TEST_F(GatewayTest, TheQuitButtonWaitsForTheServerForAsLongAsItTakes) {
    m_Network->IsDown = true;
    m_API->CloudAddCurrency("SC", 1);
    Find<QuitApplication>()->QuitApplicationClick();
    WaitSeconds(20);
    EXPECT_FALSE(Engine::Current().HasQuit());
    m_Network->IsDown = false;
    EXPECT_TRUE(StepUntil([] { return Engine::Current().HasQuit(); }, 10));
    EXPECT_EQ(Earned(), 1);
}

TEST_F(GatewayTest, TheQuitButtonKeepsThePacing) {
    for (int i = 0; i < 3; ++i)
        m_API->CloudAddCurrency("SC", 1);
    Find<QuitApplication>()->QuitApplicationClick();
    // After one second only the first of the three calls has left, since the others are due at 1.6
    // and 3.2. So the game must still be running with less than 3 gold earned.
    WaitSeconds(1);
    EXPECT_FALSE(Engine::Current().HasQuit());
    EXPECT_LT(Earned(), 3);
    EXPECT_TRUE(StepUntil([] { return Engine::Current().HasQuit(); }, 10));
    EXPECT_EQ(Earned(), 3);
}

TEST_F(GatewayTest, TheMultiplayerStateIsReportedWhenTheTitleDataHoldsIt) {
    const std::pair<TextMap, std::optional<MultiplayerState>> cases[] = {
        {{{"multiplayer_state", "2"}}, MultiplayerState::Online},
        {{{"multiplayer_state", "soon"}}, MultiplayerState::Maintenance},
        {{}, std::nullopt}};
    for (const auto& [titleData, expected] : cases) {
        // The prepared result is copied into the function, which answers every request with it
        // until the next case replaces it.
        m_Network->Tamper = [result = DataResult{titleData}](const std::string&, net::Answer& answer) {
            answer.Result = result;
        };
        std::optional<MultiplayerState> reported;
        m_API->FetchMultiplayerState({&m_Listener, [&](MultiplayerState state) { reported = state; }});
        // One frame is enough in each round, so the fetch does not stand in line behind the 1.6
        // seconds of the saves. Text that is no number reads as Maintenance, and with no entry the
        // callback isn't called at all.
        Step();
        EXPECT_EQ(reported, expected);
    }
}

} // namespace
