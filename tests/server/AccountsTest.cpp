/*
 * Drives the backend's calls through the fixture and checks which are accepted, from whom, and
 * what they leave stored. Call and ErrorOf act for m_Player, CallAs and ErrorAs for a caller given
 * by the test, and m_Now is the server's clock, moved by hand. A refusal is often checked twice:
 * by its error, and by comparing Holdings from before and after. Tests that need other server
 * settings derive from the fixture and override Configure.
 */
#include "net/Secrets.h"
#include "support/ServerFixture.h"

#include <fmt/format.h>

namespace {

using enum BackendErrorCode;
using AccountsTest = ServerFixture;

TEST_F(AccountsTest, AnAccountIsNewUntilItsPayloadHasBeenRead) {
    // The fixture's player already logged in from this device, so this is a repeated login, and
    // the account still counts as new.
    m_Player = LogIn("first device");
    EXPECT_TRUE(m_Player.NewlyCreated) << "the first answer may have been lost";
    // Reading the payload is what ends the new state. A login alone does not, so a client that
    // lost its first answer is still told that the account is new.
    Call("getCombinedInfo");
    EXPECT_FALSE(LogIn("first device").NewlyCreated);
}

// The game's server functions answer an ended session with the key that the gateway checks; the other calls refuse it.
TEST_F(AccountsTest, NoCallButTheLoginsWorksWithoutTheNewestSession) {
    // The login runs before the exchange, so superseded keeps the older ticket of the same account
    // while m_Player holds the newest one.
    const LoginResult superseded = std::exchange(m_Player, LogIn("first device"));
    const Json endedSession = {{"validSessionTicket", false}};
    int answered = 0;
    // Walks the table of endpoints instead of a list of names, so an endpoint added later is
    // covered too.
    for (const auto& [name, endpoint] : m_Backend->GetWorld().Defined.Endpoints) {
        if (name.starts_with("loginWith")) {
            continue;
        }
        // Two callers without a valid session: one whose ticket was replaced, and one that never
        // logged in.
        for (const LoginResult& caller : {superseded, LoginResult()}) {
            if (endpoint.AnswersEndedSession) {
                EXPECT_EQ(CallAs(caller, name), endedSession) << name;
            } else {
                EXPECT_EQ(ErrorAs(caller, name), NotAuthenticated) << name;
            }
        }
        // Adds the flag as 0 or 1. The check after the loop fails if no endpoint took the first
        // branch, which would otherwise go untested unnoticed.
        answered += endpoint.AnswersEndedSession;
    }
    EXPECT_GT(answered, 0);
    // The loop takes the expected answer from the table's own flag. These named calls pin one
    // function of each kind, so a wrong flag on either is noticed.
    EXPECT_EQ(ErrorAs(superseded, "getUserInventory"), NotAuthenticated);
    const Json gold = Holdings()["Currencies"]["SC"];
    // The arguments are ones the function accepts from a live session, so the session is the only
    // ground for refusing them.
    EXPECT_EQ(CallAs(superseded, "addCurrency2", {{"key", "SC"}, {"value", "5"}}), endedSession);
    EXPECT_EQ(Holdings()["Currencies"]["SC"], gold) << "the refused call changed nothing";
}

class TicketTest : public ServerFixture {
    // Fixes the length here so that the times below do not depend on the default setting.
    void Configure(server::Settings& settings) override { settings.SessionLength = std::chrono::hours(24); }
};

TEST_F(TicketTest, RunsOutADayAfterItsLogin) {
    // The ticket works while less than 24 hours have passed: at 23:59:59 the call succeeds, and at
    // exactly 24:00:00 it is refused. The successful call in between does not prolong the session.
    m_Now += std::chrono::hours(24) - std::chrono::seconds(1);
    Call("getUserInventory");
    m_Now += std::chrono::seconds(1);
    EXPECT_EQ(ErrorOf("getUserInventory"), NotAuthenticated);
    m_Player = LogIn("first device");
    Call("getUserInventory");
}

TEST_F(AccountsTest, OneAddressMakesABoundedNumberOfAccountsADay) {
    // Goes through Handle with an encoded message, because that is where a caller's address is
    // given, at the same index as its message. An answer without an error becomes None, so that
    // each outcome can be compared as a code.
    const auto logIn = [this](const std::string& device, const std::string& address) {
        const net::Request login{"1", "loginWithDevice", {{"CustomId", net::HashSecret(device)}}, ""};
        const auto answer =
            net::DecodeAnswer(m_Backend->Handle(std::vector{net::Encode(login)}, std::vector{address})[0]);
        return answer->Error ? answer->Error->Error : None;
    };
    // Uses up the day's allowance of 20 new accounts for one address. It asserts rather than
    // expects, since the checks below mean nothing unless exactly 20 were made.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(logIn(fmt::format("device {}", i), "203.0.113.7"), None) << i;
    EXPECT_EQ(logIn("one too many", "203.0.113.7"), LimitExceeded);
    EXPECT_EQ(logIn("device 0", "203.0.113.7"), None) << "an account that exists is not made again";
    // The limit belongs to the address and not to the device: the device just refused gets its
    // account from another address.
    EXPECT_EQ(logIn("one too many", "198.51.100.1"), None);
    EXPECT_EQ(logIn("on this machine", ""), None);
    m_Now += std::chrono::days(1);
    EXPECT_EQ(logIn("a day later", "203.0.113.7"), None);
}

TEST_F(AccountsTest, UnreadableMessagesGetAClearErrorAndChangeNothing) {
    const Json before = Holdings();
    // The start of a request, left open after a comma for each case to complete. It carries a
    // valid ticket, so the cases built on it are refused for their form and not for their session.
    const std::string head =
        R"({"id":"1","function":"addCurrency2","sessionTicket":")" + m_Player.SessionTicket + "\",";
    // Apart from the padding this is a working addCurrency2 call. If the server acted on it in
    // spite of the error, the final comparison of holdings would show one SC more.
    const std::string arguments = R"("arguments":{"key":"SC","value":"1","pad":)";
    // In order: no text, JSON that is not an object, arguments that are not an object, a byte that
    // is not valid UTF-8, arrays nested 50,000 deep, a message over the size limit because its
    // padding alone reaches it, and an unknown function. The last has no ticket, so the name is
    // judged before the session.
    const std::pair<std::string, BackendErrorCode> cases[] = {
        {"", InvalidRequest},
        {"[1]", InvalidRequest},
        {head + R"("arguments":7})", InvalidRequest},
        {head + arguments + "\"\xff\"}}", InvalidRequest},
        {head + arguments + std::string(50'000, '[') + std::string(50'000, ']') + "}}", InvalidRequest},
        {head + arguments + '"' + std::string(net::kMaxRequestBytes, 'x') + "\"}}", RequestTooLarge},
        {R"({"id":"1","function":"noSuchThing","arguments":{}})", UnknownFunction},
    };
    for (const auto& [message, expected] : cases) {
        const auto error = net::DecodeAnswer(m_Backend->Handle(std::vector{message})[0])->Error;
        // The message is cut to 200 characters because some cases would flood the test's output.
        EXPECT_EQ(error.value().Error, expected) << message.substr(0, 200);
    }
    EXPECT_EQ(Holdings(), before);
}

TEST_F(AccountsTest, TheGameWritesOnlyWhatItIsAllowedTo) {
    Prepare({{"UserData", {{"mail_weekly", "{}"}}}, {"Statistics", {{"Elo_Score", 700}}}});
    // The state expected at the end. Only the removed mail is taken out of it, so any other write
    // that gets through fails the last comparison.
    Json expected = Holdings();

    // Two keys in one call: the refusal covers the call as a whole, and the last comparison shows
    // that neither was stored.
    EXPECT_EQ(ErrorOf("updatePlayerReadOnlyDataMany", {{"equipment", "1_"}, {"tickets", "99"}}), NotAllowed);
    EXPECT_EQ(ErrorOf("updatePlayerData", {{"key", "mail_forged"}, {"value", "{}"}}), NotAllowed);
    EXPECT_EQ(ErrorOf("updateStatistics", {{"key", "PvP_Wins"}, {"value", "9"}}), NotAllowed);
    // This write and the next two leave no trace: Elo_Score must still be 700 at the end, and
    // neither Elo_Score_Skill nor session_ticket may appear.
    Call("updateStatistics", {{"key", "Elo_Score"}, {"value", "1000"}});
    Call("updateStatistics", {{"key", "Elo_Score_Skill"}, {"value", "3000"}});
    Call("updatePlayerReadOnlyData", {{"key", "session_ticket"}, {"value", "secret"}});
    // A null value deletes the key. The game may remove a mail this way, though it was refused
    // when it tried to write one.
    Call("updatePlayerDataMultiple", {{"mail_weekly", nullptr}});

    expected["UserData"].erase("mail_weekly");
    EXPECT_EQ(Holdings(), expected);
}

TEST_F(AccountsTest, PlayCannotBeSkippedByWritingItsOutcome) {
    Prepare({{"Statistics", {{"Experience", 500}, {"Tower_Floor", 12}, {"daily_quest_points", 24}}}});
    for (const char* name : {"Experience", "Tower_Floor", "daily_quest_points"})
        EXPECT_EQ(Call("updateStatistics", {{"key", name}, {"value", "2000000000"}})["success"], false) << name;
    // The points may be lowered, here from 24 to 12, though raising them was refused just above.
    EXPECT_EQ(Call("updateStatistics", {{"key", "daily_quest_points"}, {"value", "12"}})["success"], true);
    Call("updatePlayerReadOnlyData", {{"key", "member"}, {"value", "true"}});
    Call("getCombinedInfo");

    const Json holdings = Holdings();
    EXPECT_EQ(holdings["Statistics"]["Experience"], 500);
    EXPECT_EQ(holdings["Statistics"]["Tower_Floor"], 12);
    EXPECT_EQ(holdings["Statistics"]["daily_quest_points"], 12);
    EXPECT_FALSE(holdings["ReadOnlyData"].contains("member"));
}

TEST_F(AccountsTest, AStoreProductIsNeverGrantedAsAFoundItem) {
    const auto& catalog = m_Backend->GetWorld().Defined.Catalog;
    // Taken from the served catalog instead of being named here, so the test does not depend on
    // one product staying in the content.
    const std::string product = std::ranges::find(catalog, "ObtainableItem", &CatalogItem::ItemClass)->ItemId;
    const Json before = Holdings();
    EXPECT_EQ(ErrorOf("addItems", {{"itemIds", {product}}}), NotAllowed);
    EXPECT_EQ(Holdings(), before);
}

TEST_F(AccountsTest, OnePlayersEventsHaveBoundedTotalsInWhichTheOldestGiveWay) {
    std::vector<std::string> names;
    std::int64_t characters = 0;
    // Reads straight from the table, since the test is about what is kept there. It refreshes both
    // variables, so it must run again after each batch of writes.
    const auto readStored = [&] {
        With(m_Player, [&](server::Context& context, server::Player&) {
            names.clear();
            for (const server::Row& row : context.Sql().Query("SELECT name FROM player_events"))
                names.push_back(row.at(0).Text());
            characters = context.Sql().QueryValue("SELECT SUM(LENGTH(body)) FROM player_events").Int64();
        });
    };
    const std::string body(60'000, 'x');
    // Sends 2.4 million characters against a limit of one million. Sixteen bodies of 60,000 make
    // 960,000, and a seventeenth would make 1,020,000, so 16 events stay.
    for (int event = 0; event < 40; ++event)
        EXPECT_EQ(ErrorOf("writePlayerEvent", {{"EventName", fmt::format("e{}", event)}, {"Body", body}}), None);
    readStored();
    EXPECT_LE(characters, 1'000'000);
    EXPECT_EQ(names.size(), 16);
    EXPECT_TRUE(std::ranges::count(names, "e39") && !std::ranges::count(names, "e0"));

    // Small bodies reach the limit on the number of events instead. The 16 left from before and
    // these 2,001 make 2,017, so the 17 oldest go: the last of the "e" events and n0.
    for (int event = 0; event < 2001; ++event)
        EXPECT_EQ(ErrorOf("writePlayerEvent", {{"EventName", fmt::format("n{}", event)}, {"Body", 1}}), None);
    readStored();
    EXPECT_EQ(names.size(), 2000);
    EXPECT_TRUE(std::ranges::count(names, "n2000") && !std::ranges::count(names, "e39"));
}

TEST_F(AccountsTest, NamesAreUniqueWhateverTheirCaseOrLookAlikesAndARefusedOneIsStoredNowhere) {
    const LoginResult other = LogIn("second device");
    CallAs(other, "setDisplayName", {{"DisplayName", "Éowyn"}});
    Call("setDisplayName", {{"DisplayName", "Rowan"}});

    CallAs(other, "setDisplayName", {{"DisplayName", "Paul Marnie"}});
    for (const char* lookAlike : {"PAUL MARNIE ", "PauI Marnie", "Pau1 Mamie"})
        EXPECT_EQ(ErrorOf("setDisplayName", {{"DisplayName", lookAlike}}), NameNotAvailable) << lookAlike;
    // The player takes back a name given up earlier. The next check needs it held, and shows that
    // case is ignored beyond ASCII too.
    CallAs(other, "setDisplayName", {{"DisplayName", "Éowyn"}});
    EXPECT_EQ(ErrorOf("setDisplayName", {{"DisplayName", "éOWYN "}}), NameNotAvailable);
    // Empty, doubled spaces, a line break, too long, zero-width, right-to-left override, line separator, a bell, a
    // no-break space, and Latin with a Cyrillic "o".
    for (const std::string& name : {std::string("É"), std::string("a  "), std::string("a\nb"), std::string(26, 'x'),
                                    std::string("Ro\u200Bwan"), std::string("\u202Enawor"), std::string("Ro\u2028wan"),
                                    std::string("Ro\awan"), std::string("Ro\u00A0wan"), std::string("R\u043Ewan")})
        EXPECT_EQ(ErrorOf("setDisplayName", {{"DisplayName", name}}), InvalidParams) << name;
    // Ends with "Rowan" on purpose: each accepted name replaces the last, and the checks below
    // expect that one.
    for (const char* name : {"Mia-Rose O'Neill", "さくら", "Αθηνά", "Rowan"})
        EXPECT_EQ(ErrorOf("setDisplayName", {{"DisplayName", name}}), None) << name;

    EXPECT_EQ(Call("getAccountInfo", {{"TitleDisplayName", "éowyn"}})["BackendId"], other.BackendId);
    EXPECT_EQ(CallAs(other, "getPlayerProfile", {{"BackendId", m_Player.BackendId}})["DisplayName"], "Rowan");
    With(m_Player, [](server::Context& context, server::Player& player) {
        // Objects are stored as JSON text, so the quotation marks belong to the value.
        EXPECT_EQ(context.Objects(player.Id()).Get("DisplayName"), "\"Rowan\"");
    });
}

TEST_F(AccountsTest, ANameTakenBeforeLookAlikesWereComparedBlocksThemFromItsPlayersNextLogin) {
    const LoginResult older = LogIn("older device");
    With(older, [](server::Context& context, server::Player& player) {
        // Writes a key that is merely the name in lower case, which does not match the key now
        // made for a look-alike such as "PauI".
        context.Sql().Execute("UPDATE players SET display_name = 'Paul', name_key = 'paul' WHERE id = ?", player.Id());
    });
    // Still accepted, because the older row has not been brought up to date. The player then moves
    // to another name, so that only the older player can stand in the way at the end.
    Call("setDisplayName", {{"DisplayName", "PauI"}});
    Call("setDisplayName", {{"DisplayName", "Rowan"}});
    // This call renews the older player's key, after which the same look-alike is refused.
    CallAs(older, "getCombinedInfo");
    EXPECT_EQ(ErrorOf("setDisplayName", {{"DisplayName", "PauI"}}), NameNotAvailable);
}

TEST_F(AccountsTest, ALinkedAccountCanBeReachedFromAnotherDeviceWhichThenFollowsIt) {
    Call("linkGoogle", {{"ServerAuthCode", "rowan"}});
    // The second device has an account of its own here, and a Google account already linked to one
    // player cannot be linked to another.
    EXPECT_EQ(ErrorAs(LogIn("second device"), "linkGoogle", {{"ServerAuthCode", "rowan"}}),
              LinkedAccountAlreadyClaimed);

    // Needs no session, as it is a login. It also ties the device to the linked account, so the
    // plain device login below reaches that account and no longer the device's own.
    CallAs({}, "loginWithGoogle", {{"ServerAuthCode", "rowan"}, {"CustomId", net::HashSecret("second device")}});
    EXPECT_EQ(LogIn("second device").BackendId, m_Player.BackendId);
}

/// A dedicated server as its operator first starts it.
class HostedAccountsTest : public ServerFixture {
    // Takes the value from default settings instead of spelling it out, so the test notices if the
    // default changes.
    void Configure(server::Settings& settings) override { settings.AllowStandIns = server::Settings().AllowStandIns; }
};

TEST_F(HostedAccountsTest, StandInsAreRefused) {
    EXPECT_EQ(ErrorOf("redeemProduct", {{"ProductId", "premium_rewards"}}), NotAllowed);
    // The same call succeeds under the plain fixture, so the setting alone makes the difference.
    EXPECT_EQ(ErrorOf("linkGoogle", {{"ServerAuthCode", "rowan"}}), NotAllowed);
    EXPECT_EQ(ErrorOf("loginWithGoogle", {{"ServerAuthCode", "rowan"}, {"CustomId", net::NewSecret()}}), NotAllowed);
}

} // namespace
