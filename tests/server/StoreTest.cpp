/*
 * Checks what the server stores by sending calls to a Backend on a SQLite file or a throwaway
 * PostgreSQL. The test parameter names the database, and Configure turns it into settings that are
 * kept, so a test can open the same data again after a restart, from another thread or as a second
 * copy. Two derived suites reuse this for what concerns only a shared database or only a save
 * file. A topic defined here supplies the items and the calls that fail halfway. The last tests
 * cover the libraries the game loads and the rules of purchases.
 */
#include "drive/ServerProcess.h"
#include "drive/ThrowawayPostgres.h"
#include "net/Secrets.h"
#include "support/ServerFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <fmt/format.h>
#include <fstream>
#include <thread>

namespace {

using namespace server;

/// What the frame's own tests need and no feature may change under them.
void DefineTestTopic(Registry& registry) {
    registry.Migration(1, "CREATE TABLE test_notes (note TEXT)");
    // Runs on the table the first migration made; the insert below needs this column.
    registry.Migration(2, "ALTER TABLE test_notes ADD COLUMN author TEXT");
    registry.CatalogItem({"test_sword", "Test", "Sword", {{"SC", 30}}, ""});
    // SinglePurchase in the item's data is what limits it to one sale; the sword has no such mark.
    registry.CatalogItem({"test_offer", "Test", "Offer", {{"SC", 10}}, R"({"Data":[{"SinglePurchase":true}]})"});
    // Grants currency and adds a note before the statement that fails, so there is something to
    // roll back.
    registry.Function("testGrantThenFail", [](Context& call) -> Json {
        call.Caller().Currencies().Add("SC", 5);
        call.Sql().Execute("INSERT INTO test_notes (note, author) VALUES (?, ?)", "a", std::nullopt);
        return call.Sql().Execute("INSERT INTO no_such_table VALUES (1)");
    });
    // A write that nothing reads back may only reach the database with the commit, and must still fail the call.
    registry.Function("testGrantThenFailAtTheEnd", [](Context& call) -> Json {
        call.Caller().Currencies().Add("SC", 5);
        call.Sql().Write("INSERT INTO no_such_table VALUES (1)");
        // This success must not reach the caller, who has to get InternalError.
        return Success();
    });
}

// Built before main runs, so the topic is in place by the time a test makes a Backend.
const Topic TestTopic("test", DefineTestTopic);

/// The store's behaviour, which must be the same on both databases.
class StoreTest : public ServerFixture, public testing::WithParamInterface<std::string> {
protected:
    // PostgreSQL is set up only for its own parameter; otherwise the database is a file in the
    // temporary folder. The copy in m_Settings lets Restart and further backends open the very
    // same data.
    void Configure(Settings& settings) override {
        if (GetParam() == "PostgreSQL")
            m_Postgres.emplace();
        settings.Database = m_Postgres ? m_Postgres->Url() : m_Folder.filePath("save.sqlite").toStdString();
        m_Settings = settings;
    }

    // The Backend is held by the base class and would outlive the folder and the PostgreSQL, which
    // are destroyed first. Dropping it here closes the database while it still exists.
    void TearDown() override { m_Backend.reset(); }

    // The old Backend has to go first. A plain assignment would build the new one while the old
    // still had the database open.
    void Restart() {
        m_Backend.reset();
        m_Backend = std::make_unique<Backend>(m_Settings);
    }

    // Takes the id from the test, because a repeated id is how the server knows a call sent again.
    // The ticket is read from m_Player at that moment, so a new login affects later requests.
    net::Request AddGold(const std::string& id, const char* amount) const {
        return {id, "addCurrency2", {{"key", "SC"}, {"value", amount}}, m_Player.SessionTicket};
    }

    int Gold() { return Holdings()["Currencies"]["SC"]; }

    QTemporaryDir m_Folder;
    std::optional<ThrowawayPostgres> m_Postgres;
    Settings m_Settings;
};

// The values are chosen for their edges: quotes, SQL and non-ASCII letters in text, an empty
// string, and the largest 32-bit integer.
TEST_P(StoreTest, EverythingIsStillThereAfterARestart) {
    const std::string awkward = "it's \"ünï\" ?; DROP TABLE players; -- \\";
    Call("updatePlayerData", {{"key", "name_changes"}, {"value", awkward}});
    Call("updatePlayerReadOnlyDataMany", {{"equipment", "1x2_"}, {"companions", ""}, {"item_orbs", "4z"}});
    // Null removes the key, so it reads back as absent, whereas the empty companions value must
    // come back as an empty string.
    Call("updatePlayerReadOnlyDataMany", {{"item_orbs", nullptr}});
    With(m_Player, [](Context&, Player& player) { player.Statistics().Set("Tower_Floor", 2147483647); });
    Call("setDisplayName", {{"DisplayName", "Ærin"}});
    Call("writePlayerEvent", {{"EventName", "player_message"}, {"Body", {{"EventDetails", awkward}}}});
    const Json granted = Call("addItems", {{"itemIds", {"test_sword", "test_offer", "test_sword"}}})["Items"];
    // Both swords are the same instance, so once the offer at index 1 is removed a single item is
    // left.
    EXPECT_EQ(granted[0], granted[2]) << "one copy of each kind";
    Call("removeItems", {{"itemInstanceIds", {granted[1]["ItemInstanceId"]}}});

    Restart();
    const std::string playerId = m_Player.BackendId;
    m_Player = LogIn("first device");
    const auto info = Call("getCombinedInfo").get<CombinedInfo>();
    EXPECT_EQ(m_Player.BackendId, playerId);
    EXPECT_EQ(info.FindUserData("name_changes"), awkward);
    EXPECT_EQ(info.FindReadOnlyData("equipment"), "1x2_");
    EXPECT_EQ(info.FindReadOnlyData("companions"), "");
    EXPECT_EQ(info.FindReadOnlyData("item_orbs"), std::nullopt);
    EXPECT_EQ(info.FindStatistic("Tower_Floor"), 2147483647);
    EXPECT_EQ(info.AccountInfo.DisplayName, "Ærin");
    EXPECT_EQ(Json(info.UserInventory), Json::array({granted[0]}));
}

TEST_P(StoreTest, OnlyADatabaseThatServersShareHoldsTheirLobbyAndFeed) {
    const bool isShared = GetParam() == "PostgreSQL";
    const std::string tables = "('lobby_rooms', 'room_servers', 'feed_lines', 'feed_allowances')";
    int found = 0;
    m_Backend->Transact([&](Context& context) {
        // Each database lists its tables in a catalog of its own, hence two queries for the same
        // four names.
        found =
            context.Sql()
                .QueryValue(isShared ? "SELECT COUNT(*) FROM information_schema.tables WHERE table_name IN " + tables
                                     : "SELECT COUNT(*) FROM sqlite_master WHERE name IN " + tables)
                .Int();
    });
    EXPECT_EQ(found, isShared ? 4 : 0);
}

// A client that missed an answer may send the call again, and must not be paid twice: the gold
// grows by 40, not 80.
TEST_P(StoreTest, ACallSentAgainGetsItsFirstAnswerAndChangesNothing) {
    const int before = Gold();
    const net::Answer first = Send(AddGold("once", "40"));

    // Neither a restart, nor a new login, nor a long game on another device makes the server forget.
    Restart();
    Call("linkGoogle", {{"ServerAuthCode", "me"}});
    // Logs in to the linked account from a second device. The answer replaces m_Player, so the
    // calls below go out under that session.
    m_Player = CallAs({}, "loginWithGoogle", {{"ServerAuthCode", "me"}, {"CustomId", net::HashSecret("tablet")}});
    // Adding zero leaves the balance alone but gives the server 140 more answers to store. Some
    // must be dropped, yet the one for "once" has to survive.
    for (int i = 0; i < 140; ++i)
        Send(AddGold("tablet-" + std::to_string(i), "0"));
    m_Player = LogIn("first device");

    EXPECT_EQ(Send(AddGold("once", "40")).Result, first.Result);
    EXPECT_EQ(Gold(), before + 40);
    With(m_Player, [](Context& context, Player&) {
        EXPECT_LT(context.Sql().QueryValue("SELECT COUNT(*) FROM answers").Int(), 140) << "old answers are dropped";
    });
}

// Handles five messages as one batch. The calls a and c add 1 and 2, b and d grant 5 each and then
// fail, and "{" is no request at all. A gain of exactly 3 shows that both failed grants were
// undone and both good ones kept. The answers come in the order of the messages.
TEST_P(StoreTest, AFailedCallRollsBackAloneAmongItsNeighbours) {
    const int before = Gold();
    const std::vector messages = {
        net::Encode(AddGold("a", "1")),
        net::Encode(net::Request{"b", "testGrantThenFail", Json::object(), m_Player.SessionTicket}), std::string("{"),
        net::Encode(net::Request{"d", "testGrantThenFailAtTheEnd", Json::object(), m_Player.SessionTicket}),
        net::Encode(AddGold("c", "2"))};
    std::vector<BackendErrorCode> errors;
    for (const std::string& answer : m_Backend->Handle(messages))
        errors.push_back(net::DecodeAnswer(answer)->Error.value_or(BackendError()).Error);

    using enum BackendErrorCode;
    EXPECT_EQ(errors, (std::vector{None, InternalError, InvalidRequest, InternalError, None}));
    EXPECT_EQ(Gold(), before + 3);
    // Its answer was not stored either: sent again, it runs again.
    EXPECT_EQ(
        net::DecodeAnswer(m_Backend->Handle(std::vector{messages[3]}).front())->Error.value_or(BackendError()).Error,
        InternalError);
}

TEST_P(StoreTest, StatementsBeyondThoseKeptPreparedStillGiveTheirOwnResults) {
    With(m_Player, [](Context& context, Player&) {
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 600; i += round + 1) {
                // The number is part of the text, so each i is a statement of its own. The second
                // round takes every other one, and a mix-up would show in the sum: 8 must give 9.
                ASSERT_EQ(context.Sql().QueryValue(fmt::format("SELECT {} + ?", i), 1).Int(), i + 1) << round;
            }
        }
    });
}

// Commits only write the log, and it is flushed apart from them; it must still be copied into the file as it grows.
TEST_P(StoreTest, TheLogOfCommitsIsCopiedIntoTheFileAsItGrows) {
    // The write-ahead log measured here is a file of SQLite's.
    if (GetParam() != "SQLite")
        GTEST_SKIP();
    // Each call is a batch of its own, so the changes are not gathered into one large commit.
    for (int call = 0; call < 1500; ++call)
        m_Backend->Handle(std::vector{net::Encode(AddGold(fmt::format("gold-{}", call), "1"))});
    // Measured before the restart, because SQLite copies and removes the log when the last
    // connection closes.
    EXPECT_LT(std::filesystem::file_size(m_Folder.filePath("save.sqlite-wal").toStdString()), 6'000'000u);
    Restart();
    EXPECT_EQ(Gold(), 1500);
}

// Version 999 stands for a later server's migration. The Backend can still be built on such a
// database, but answers calls with ServiceUnavailable.
TEST_P(StoreTest, ADatabaseFromANewerVersionIsLeftAlone) {
    With(m_Player,
         [](Context& context, Player&) { context.Sql().Execute("INSERT INTO migrations VALUES ('core', 999)"); });
    Restart();
    EXPECT_EQ(ErrorOf("getCombinedInfo"), BackendErrorCode::ServiceUnavailable);
}

INSTANTIATE_TEST_SUITE_P(Databases, StoreTest, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& test) { return test.param; });

// A derived suite gets the helpers but does not run the tests of StoreTest again.
class SharedStoreTest : public StoreTest {};

// Each side sends 60 calls. The 30 odd ones carry its own prefix and all count, while the 30 even
// ones have the same ids on both sides and must count once: 30 + 30 + 30 = 90.
TEST_P(SharedStoreTest, TwoServersNeitherLoseNorDoubleEachOthersChanges) {
    const int before = Gold();
    const auto sendAll = [this](const std::string& ownPrefix) {
        Backend backend(m_Settings);
        for (int i = 0; i < 60; ++i) {
            const std::string id = (i % 2 ? ownPrefix : "both") + std::to_string(i);
            const std::vector message = {net::Encode(AddGold(id, "1"))};
            std::optional<BackendError> error;
            // Servers working on the same player can get in each other's way and receive a
            // transient error. Repeating under the same id cannot add the gold twice.
            do
                error = net::DecodeAnswer(backend.Handle(message)[0])->Error;
            while (error && error->IsTransient());
            EXPECT_FALSE(error) << error->ErrorMessage;
        }
    };
    std::thread other(sendAll, "left");
    sendAll("right");
    other.join();
    EXPECT_EQ(Gold(), before + 90);
}

// The call b fails while the database is down and is then sent again under the same id. The
// failure must not be remembered as its answer, and the same Backend has to find its way back to
// the database.
TEST_P(SharedStoreTest, TheServerOutlivesACrashOfItsDatabase) {
    const int before = Gold();
    Send(AddGold("a", "1"));
    m_Postgres->Stop();
    EXPECT_EQ(Send(AddGold("b", "2")).Error.value().Error, BackendErrorCode::ServiceUnavailable);
    m_Postgres->Start();
    EXPECT_FALSE(Send(AddGold("b", "2")).Error);
    EXPECT_EQ(Gold(), before + 3);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, SharedStoreTest, testing::Values("PostgreSQL"));

/// The embedded server's one file.
class SaveFileTest : public StoreTest {
protected:
    std::string ReadSave() const {
        std::ifstream file(m_Settings.Database, std::ios::binary);
        return {std::istreambuf_iterator(file), {}};
    }

    // Opens the save with a second, embedded Backend and returns the error its first call meets. A
    // refusal is expected: without one, value() throws and the test fails. The Backend is a
    // temporary, so it is gone before the caller goes on.
    std::string OpenAnotherCopy() {
        m_Settings.IsEmbedded = true;
        const std::vector message = {net::Encode(AddGold("a", "1"))};
        return net::DecodeAnswer(Backend(m_Settings).Handle(message)[0])->Error.value().ErrorMessage;
    }
};

TEST_P(SaveFileTest, ASecondCopyOfTheGameIsToldThatTheSaveIsInUse) {
    EXPECT_NE(OpenAnotherCopy().find("another copy of the game is using it"), std::string::npos);
    EXPECT_FALSE(Send(AddGold("b", "1")).Error);
}

// Damages the save in three ways: the first 16 bytes, where SQLite keeps its signature, are
// overwritten; the file is cut in half; or 8192 bytes further in are overwritten and the header
// stays whole. The error must name the file, and its bytes must stay as they were.
TEST_P(SaveFileTest, ADamagedSaveIsNamedAndNeverWrittenTo) {
    // Closing comes first, so the log is copied into the file before it is read.
    m_Backend.reset();
    const std::string sound = ReadSave();
    for (const std::string& damaged : {std::string(sound).replace(0, 16, 16, 'x'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(8192, 8192, 8192, 'x')}) {
        std::ofstream(m_Settings.Database, std::ios::binary) << damaged;
        EXPECT_NE(OpenAnotherCopy().find(m_Settings.Database + " cannot be opened"), std::string::npos);
        EXPECT_TRUE(ReadSave() == damaged);
    }
}

TEST_P(SaveFileTest, AFullDiskIsReportedAndCostsOnlyTheCallThatMetIt) {
    const auto limitPages = [this](const char* pages) {
        With(m_Player, [&](Context& context, Player&) {
            context.Sql().ExecuteScript(std::string("PRAGMA max_page_count = ") + pages);
        });
    };
    const Json large = {{"key", "name_changes"}, {"value", std::string(60'000, 'x')}};
    const Json before = Holdings();
    // SQLite does not go below the present size, so a limit of 1 means that the file cannot grow,
    // as on a full disk.
    limitPages("1");
    EXPECT_EQ(ErrorOf("updatePlayerData", large), BackendErrorCode::ServiceUnavailable);
    EXPECT_EQ(Holdings(), before);
    // With room again, the same call must succeed on the same Backend.
    limitPages("100000");
    Call("updatePlayerData", large);
}

// The ticket is also sent as player data, and must not reach the file that way either. The Backend
// is closed before the search so that the file is complete.
TEST_P(SaveFileTest, HoldsNoSecrets) {
    Call("updatePlayerReadOnlyData", {{"key", "session_ticket"}, {"value", m_Player.SessionTicket}});
    m_Backend.reset();
    for (const std::string& secret : {m_Player.SessionTicket, net::HashSecret("first device")})
        EXPECT_EQ(ReadSave().find(secret), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SQLite, SaveFileTest, testing::Values("SQLite"));

TEST(PostgresLibraryTest, TheGameStartsWithoutLoadingIt) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the dynamic loader list the libraries on standard error. Finding Qt there proves that
    // the listing works; otherwise the absence of libpq would prove nothing.
    environment.insert("LD_DEBUG", "libs");
    game.setProcessEnvironment(environment);
    game.start(QString::fromStdString(ProgramPath("hexbound")), {"--help"});
    ASSERT_TRUE(game.waitForFinished());
    const std::string loaded = game.readAllStandardError().toStdString();
    EXPECT_THAT(loaded, testing::HasSubstr("libQt6Core")) << "the loader lists what it loads";
    EXPECT_THAT(loaded, testing::Not(testing::HasSubstr("libpq")));
}

using PurchasesTest = ServerFixture;

// Of 55 SC the offer takes 10 and the sword 30. The remaining 15 cannot pay for a second sword.
TEST_F(PurchasesTest, OnlyTheCatalogsPriceBuysAndASingleOfferSellsOnce) {
    Prepare({{"Currencies", {{"SC", 55}}}});
    const auto buy = [this](const char* item, int price, const char* currency) {
        return ErrorOf("purchaseItem", {{"ItemId", item}, {"Price", price}, {"VirtualCurrency", currency}});
    };
    using enum BackendErrorCode;
    EXPECT_EQ(buy("nothing", 1, "SC"), ItemNotFound);
    EXPECT_EQ(buy("test_sword", 29, "SC"), WrongPrice);
    EXPECT_EQ(buy("test_sword", 30, "HC"), WrongPrice);
    EXPECT_EQ(ErrorOf("redeemProduct", {{"ProductId", "test_sword"}}), WrongPrice);
    EXPECT_EQ(buy("test_offer", 10, "SC"), None);
    // Refused for being sold already, not for want of money: 45 SC are left.
    EXPECT_EQ(buy("test_offer", 10, "SC"), AlreadyExists);
    EXPECT_EQ(buy("test_sword", 30, "SC"), None);
    EXPECT_EQ(buy("test_sword", 30, "SC"), InsufficientFunds);

    const Json holdings = Holdings();
    EXPECT_EQ(holdings["Currencies"]["SC"], 15);
    ASSERT_EQ(holdings["Inventory"].size(), 1u) << "the game adds the sword itself";
    EXPECT_EQ(holdings["Inventory"][0]["ItemId"], "test_offer");
}

} // namespace
