/*
 * Follows calls from their arrival to their answers. CallQueue hands out one call per connection
 * and gives out that connection's next only after the last comes back through Release or Return.
 * CommitSyncer holds the answers of a batch until its flush has succeeded, then sends them and
 * releases the calls. The last test runs a whole Server on SQLite and on PostgreSQL, with many
 * players calling at once.
 */
#include "drive/ThrowawayPostgres.h"
#include "net/Secrets.h"
#include "net/Wire.h"
#include "server/host/CallQueue.h"
#include "server/host/CommitSyncer.h"
#include "server/host/Server.h"
#include "server/store/Database.h"

#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

namespace {

using namespace server;

/// A connection that keeps what it is sent, from whichever thread sends it.
class RecordingPeer final : public Peer {
public:
    void Send(std::string message) override {
        const std::scoped_lock lock(m_Mutex);
        m_Answers.push_back(*net::DecodeAnswer(message));
    }
    void Close() override { m_IsClosed = true; }
    bool IsClosed() const { return m_IsClosed; }

    // Empties the list as it reads it, so each call returns just what arrived since the one
    // before.
    std::vector<net::Answer> TakeAnswers() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Answers, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<net::Answer> m_Answers;
    // Atomic because the syncer's thread may close the peer while the test's thread asks whether
    // it is closed.
    std::atomic<bool> m_IsClosed = false;
};

std::string AnswerTo(const std::string& id) {
    return net::Encode(net::Answer{id, nlohmann::json::object(), std::nullopt});
}

TEST(CommitSyncerTest, AnswersWaitForTheFlushOfTheirCommitAndAFailedFlushGivesNone) {
    using namespace std::chrono_literals;
    CallQueue queue(100, 1 << 20);
    const auto first = std::make_shared<RecordingPeer>();
    const auto second = std::make_shared<RecordingPeer>();
    // The first connection has two calls and the second has one, so a round of two takes "a" and
    // "c" and leaves "b" waiting behind "a".
    for (const auto& [peer, message] : {std::pair{first, "a"}, {first, "b"}, {second, "c"}})
        ASSERT_TRUE(queue.Push(peer, message));
    std::atomic<int> releases = 0;
    // Holds the first flush open until the test lets it finish, so the state during a flush can be
    // looked at.
    std::promise<void> flushed;
    const std::shared_future<void> isFlushed = flushed.get_future().share();
    // Gives up after about five seconds, so a release that never comes fails the checks below
    // instead of hanging the test.
    const auto awaitReleases = [&](int count) {
        for (int wait = 0; releases < count && wait < 500; ++wait)
            std::this_thread::sleep_for(10ms);
    };

    // Declared after the queue, the counter and the promise, and so destroyed before them, as its
    // work refers to them. The callback tells the test that a batch has been released.
    CommitSyncer syncer(queue, [&] { ++releases; });
    // The answers stand in the order of the calls taken: "a" for the first connection and "c" for
    // the second.
    syncer.Add([isFlushed] { isFlushed.wait(); }, queue.TryTake(2), {AnswerTo("a"), AnswerTo("c")});
    // An answer sent too early can only be noticed by leaving it some time to arrive.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(first->TakeAnswers().empty());
    EXPECT_TRUE(queue.TryTake(2).empty()) << "a connection's next call waits for the answer to its last";
    flushed.set_value();
    awaitReleases(1);
    EXPECT_EQ(first->TakeAnswers().size(), 1u);
    EXPECT_EQ(second->TakeAnswers().size(), 1u);

    // Only "b" is left to take. Its flush throws, so its answer must not go out, for that would
    // confirm a change that may not have been stored. The batch is still released, which the wait
    // for the second release shows.
    syncer.Add([] { throw StorageError(StorageError::Kind::Unavailable, "the disk is full"); }, queue.TryTake(2),
               {AnswerTo("b")});
    awaitReleases(2);
    EXPECT_TRUE(first->TakeAnswers().empty());
    EXPECT_TRUE(first->IsClosed()) << "the client asks again, and is answered once a flush succeeds";
    EXPECT_FALSE(second->IsClosed());
}

TEST(CallQueueTest, AConnectionsCallsComeOneAtATimeInTheOrderSent) {
    CallQueue queue(100, 1 << 20);
    const auto flooder = std::make_shared<RecordingPeer>();
    const auto other = std::make_shared<RecordingPeer>();
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(queue.Push(flooder, std::to_string(i)));
    ASSERT_TRUE(queue.Push(other, "mine"));

    const std::vector<CallQueue::Call> first = queue.TryTake(1);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].Message, "0");
    // The flooder's next call waits for its first to be released, so the other connection goes next.
    const std::vector<CallQueue::Call> second = queue.TryTake(10);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].Message, "mine");
    EXPECT_TRUE(queue.TryTake(10).empty());

    queue.Release(first);
    queue.Release(second);
    for (int i = 1; i < 50; ++i) {
        // Ten are asked for and one comes, though many are waiting, because they all belong to one
        // connection. This is what keeps its calls in order.
        const std::vector<CallQueue::Call> next = queue.TryTake(10);
        ASSERT_EQ(next.size(), 1);
        EXPECT_EQ(next[0].Message, std::to_string(i));
        queue.Release(next);
    }
    EXPECT_TRUE(queue.TryTake(10).empty());
}

TEST(CallQueueTest, CallersWhoNeverPauseWaitForThemselvesAndNotForTheOthers) {
    CallQueue queue(100, 1 << 20);
    std::vector<std::shared_ptr<RecordingPeer>> heavy(3);
    std::ranges::generate(heavy, [] { return std::make_shared<RecordingPeer>(); });
    const auto light = std::make_shared<RecordingPeer>();
    for (int round = 0; round < 3; ++round) {
        // Each asks again as soon as it is answered, so its line is empty in between.
        for (const auto& peer : heavy)
            queue.Push(peer, "heavy");
        // Takes one call from each of the three and releases them at once, which puts three served
        // calls on each one's account.
        queue.Release(queue.TryTake(3));
    }
    for (const auto& peer : heavy)
        queue.Push(peer, "heavy");
    queue.Push(light, "light");
    // The light caller pushed last and is still taken first: it has been served nothing so far,
    // and the others three times each.
    const std::vector<CallQueue::Call> next = queue.TryTake(1);
    EXPECT_EQ(next.at(0).Message, "light");

    // Nor is a closed connection's debt carried over to the next one that takes its place.
    queue.Release(next);
    // Drops what the queue remembers of the connection, once its call has been released.
    queue.Forget(light);
    queue.Release(queue.TryTake(3));
    const auto newcomer = std::make_shared<RecordingPeer>();
    for (const auto& peer : heavy)
        queue.Push(peer, "heavy");
    queue.Push(newcomer, "new");
    EXPECT_EQ(queue.TryTake(1).at(0).Message, "new");
}

TEST(CallQueueTest, APlayerWhoComesWhileARoundIsAnsweredGoesAheadOfTheCallsItPutBack) {
    CallQueue queue(100, 1 << 20);
    const auto makePeers = [] {
        std::vector<std::shared_ptr<RecordingPeer>> peers(10);
        // The vector starts with ten null pointers, so each place is given a peer of its own.
        std::ranges::generate(peers, [] { return std::make_shared<RecordingPeer>(); });
        return peers;
    };
    const auto pushAll = [&](const auto& peers) {
        for (const auto& peer : peers)
            queue.Push(peer, "read");
    };
    // Readers who have been asking for a while, then readers who have just come.
    const auto regulars = makePeers();
    // Six rounds of service give the regulars a history that the newcomers below do not have.
    for (int round = 0; round < 6; ++round) {
        pushAll(regulars);
        queue.Release(queue.TryTake(regulars.size()));
    }
    const auto newcomers = makePeers();
    pushAll(newcomers);
    pushAll(regulars);
    // A round takes all twenty and has time to answer only the first few; the player calls while it runs.
    std::vector<CallQueue::Call> round = queue.TryTake(20);
    const auto player = std::make_shared<RecordingPeer>();
    queue.Push(player, "mine");
    // Four calls are answered and the other sixteen go back in line. The player pushed while all
    // twenty were out, and must come before those sixteen.
    queue.Release(std::span(round).first(4));
    queue.Return(std::span(round).subspan(4));
    EXPECT_EQ(queue.TryTake(20).at(0).Message, "mine");
}

TEST(CallQueueTest, ACallPutBackKeepsItsPlaceAheadOfThoseWhoCameWhileItWasOut) {
    CallQueue queue(100, 1 << 20);
    const auto first = std::make_shared<RecordingPeer>();
    const auto later = std::make_shared<RecordingPeer>();
    queue.Push(first, "first");
    std::vector<CallQueue::Call> round = queue.TryTake(10);
    queue.Push(later, "later");
    // Unlike Release, this does not finish the call: it waits again, in its old place, and can be
    // taken once more.
    queue.Return(round);
    const std::vector<CallQueue::Call> next = queue.TryTake(10);
    ASSERT_EQ(next.size(), 2);
    EXPECT_EQ(next[0].Message, "first");
    EXPECT_EQ(next[1].Message, "later");
}

TEST(CallQueueTest, AConnectionWithTooMuchWaitingIsRefusedUntilItIsServed) {
    // At most 3 messages and 10 bytes may wait for a connection. The 15-byte message is refused
    // for its size while only two wait, and "d" is refused as the fourth. A refused message takes
    // up no room, so "c" still fits, and "d" fits once a call has been served.
    CallQueue queue(3, 10);
    const auto peer = std::make_shared<RecordingPeer>();
    EXPECT_TRUE(queue.Push(peer, "a"));
    EXPECT_TRUE(queue.Push(peer, "b"));
    EXPECT_FALSE(queue.Push(peer, "too long by far"));
    EXPECT_TRUE(queue.Push(peer, "c"));
    EXPECT_FALSE(queue.Push(peer, "d"));
    queue.Release(queue.TryTake(1));
    EXPECT_TRUE(queue.Push(peer, "d"));
}

/// A hosted server on either database, with players who each send many calls without waiting for the answers.
class CallPoolTest : public testing::TestWithParam<std::string> {
protected:
    // The PostgreSQL instance must exist before the settings are filled in, since its URL goes
    // into them. Without one, the server gets an SQLite file in the temporary folder.
    CallPoolTest() {
        if (GetParam() == "PostgreSQL")
            m_Postgres.emplace();
        Settings settings;
        settings.Database = m_Postgres ? m_Postgres->Url() : m_Folder.filePath("host.sqlite").toStdString();
        m_Server = std::make_unique<Server>(settings);
    }

    struct Player {
        std::shared_ptr<RecordingPeer> Peer = std::make_shared<RecordingPeer>();
        std::string Ticket;
    };

    // Waits for the server to be idle before it reads the answer, so the login's is the only one
    // there. The new secret gives each player an account of their own.
    Player LogIn() {
        Player player;
        m_Server->Open(net::kBackendService, player.Peer);
        m_Server->Deliver(player.Peer,
                          net::Encode(net::Request{"login", "loginWithDevice", {{"CustomId", net::NewSecret()}}}));
        m_Server->WaitIdle();
        player.Ticket = player.Peer->TakeAnswers().at(0).Result.at("SessionTicket");
        return player;
    }

    QTemporaryDir m_Folder;
    std::optional<ThrowawayPostgres> m_Postgres;
    // Declared last so that it is destroyed first, while the database and the folder it uses still
    // exist.
    std::unique_ptr<Server> m_Server;
};

TEST_P(CallPoolTest, EachPlayersCallsAreAppliedAndAnsweredInTheOrderMade) {
    constexpr int kCalls = 40;
    std::vector<Player> players(12);
    std::ranges::generate(players, [this] { return LogIn(); });
    // Deals the calls out in turn, so that all twelve players have work waiting at the same time.
    // That makes 12 × 40 × 2 = 960 calls, sent without waiting for an answer.
    for (int i = 0; i < kCalls; ++i) {
        for (const Player& player : players) {
            const std::string id = std::to_string(i);
            // Each call's answer depends on the one before it: the balance after it.
            m_Server->Deliver(player.Peer, net::Encode(net::Request{
                                               id, "addCurrency2", {{"key", "SC"}, {"value", "1"}}, player.Ticket}));
            m_Server->Deliver(player.Peer, net::Encode(net::Request{id + "-read", "getUserInventory",
                                                                    nlohmann::json::object(), player.Ticket}));
        }
    }
    m_Server->WaitIdle();
    for (const Player& player : players) {
        const std::vector<net::Answer> answers = player.Peer->TakeAnswers();
        ASSERT_EQ(answers.size(), 2 * kCalls);
        ASSERT_FALSE(answers[1].Error) << answers[1].Error->ErrorMessage;
        // Answers alternate between an addition and a read. The first read already includes one
        // addition, so the balance at the start is one less than it shows. Read i must then show
        // start + i + 1, up to start + 40 for the last.
        const int start = answers[1].Result["VirtualCurrency"]["SC"].get<int>() - 1;
        for (int i = 0; i < kCalls; ++i) {
            EXPECT_EQ(answers[2 * i].Id, std::to_string(i));
            EXPECT_FALSE(answers[2 * i].Error);
            EXPECT_EQ(answers[2 * i + 1].Result["VirtualCurrency"]["SC"], start + i + 1);
        }
    }
}

// GoogleTest allows only letters, digits and underscores in the names made here, so the database
// names must keep to them.
INSTANTIATE_TEST_SUITE_P(Databases, CallPoolTest, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& test) { return test.param; });

} // namespace
