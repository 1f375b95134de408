/*
 * Exercises the networking pieces for real, with loopback sockets, an openssl child process,
 * threads and timers. The socket tests put a listener on one in-process server and reach it
 * through transports in the same test. Traffic is given time by Wait on a transport or WaitIdle on
 * a client, and callbacks run in Pump, so a test waits, pumps and then looks at the result. The
 * embedded server is held to the same contract without a listener. The later tests check
 * connection counting, the event dispatcher and the choice of addresses on their own.
 */
#include "drive/DrivenGame.h"
#include "net/BackendClient.h"
#include "net/Secrets.h"
#include "net/SocketTransport.h"
#include "server/host/Admission.h"
#include "server/host/EmbeddedServer.h"
#include "server/host/EpollDispatcher.h"
#include "server/host/SocketListener.h"

#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using enum BackendErrorCode;
using State = net::Connection::State;

/// A server listening on a free loopback port.
class SocketTest : public testing::Test {
protected:
    SocketTest() { EnsureApplication(); }

    // Logs in with a fresh secret and returns just the error code, None when the answer carries no
    // error. The callback writes to a local variable, so WaitIdle and Pump both have to come
    // before the return.
    static BackendErrorCode LogIn(net::Transport& transport) {
        net::BackendClient client(transport);
        BackendError error;
        client.Call("loginWithDevice", {{"CustomId", net::NewSecret()}},
                    [&](const net::Answer& answer) { error = answer.Error.value_or(BackendError()); });
        client.WaitIdle();
        client.Pump();
        return error.Error;
    }

    // Waits in rounds, at most 20,000, so a state that does not come fails the test instead of
    // hanging it. A connection already in that state costs no wait.
    static bool Reaches(State state, const net::Connection& connection, net::Transport& transport) {
        for (int i = 0; i < 20'000 && connection.GetState() != state; ++i)
            transport.Wait();
        return connection.GetState() == state;
    }

    // As a fixture member it outlives the listeners that refer to it, which are locals of the test
    // bodies.
    server::Server m_Server{{}};
};

// The certificate is self-signed, so a client can trust it only by being given it. Both transports
// dial the same URL and differ in that alone.
TEST_F(SocketTest, TlsServesOnlyThoseWhoTrustTheCertificate) {
    const QTemporaryDir folder;
    const QString certificate = folder.filePath("cert.pem");
    const QString key = folder.filePath("key.pem");
    QProcess openssl;
    // The certificate names the IP address the clients dial, so a name mismatch cannot be what
    // turns the second client away. With -nodes the key has no passphrase to ask for.
    openssl.start("openssl",
                  QProcess::splitCommand(u"req -x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                                         "-subj /CN=test -addext subjectAltName=IP:127.0.0.1") +
                      QStringList{"-out", certificate, "-keyout", key});
    ASSERT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    // Port 0 lets the system pick a free port, which is why the clients ask the listener for its
    // URL.
    const server::SocketListener listener(m_Server, {"127.0.0.1", 0, certificate.toStdString(), key.toStdString()});

    net::SocketTransport trusting(listener.GetUrl(), certificate.toStdString());
    net::SocketTransport wary(listener.GetUrl());
    EXPECT_EQ(LogIn(trusting), None);
    EXPECT_EQ(LogIn(wary), ConnectionError);
}

// One connection sends 10,000 messages in a row, one sends a single message of eight times the
// permitted size, and one asks for an unknown service. The login shares their transport and must
// still succeed.
TEST_F(SocketTest, AbusersAreCutOffAndTheOthersAreStillServed) {
    const server::SocketListener listener(m_Server, {});
    net::SocketTransport transport(listener.GetUrl());
    const auto flooder = transport.Connect(net::kBackendService);
    const auto giant = transport.Connect(net::kBackendService);
    const auto lost = transport.Connect("no-such-service");
    // The third connection is left out here, as it is expected to close and need not be seen open.
    ASSERT_TRUE(Reaches(State::Open, *flooder, transport) && Reaches(State::Open, *giant, transport));

    for (int i = 0; i < 10'000; ++i)
        flooder->Send("{}");
    giant->Send(std::string(8 * net::kMaxRequestBytes, 'x'));

    EXPECT_EQ(LogIn(transport), None);
    for (const auto* connection : {flooder.get(), giant.get(), lost.get()})
        EXPECT_TRUE(Reaches(State::Closed, *connection, transport));
}

TEST_F(SocketTest, ACallerIsToldOfEachAnswerAsItComesOverEitherTransport) {
    const server::SocketListener listener(m_Server, {});
    net::SocketTransport socket(listener.GetUrl());
    server::EmbeddedServer embedded({});
    for (net::Transport* transport : std::initializer_list<net::Transport*>{&socket, &embedded}) {
        // Asked before the client connects, or once its connection is open.
        for (const bool isAskedAhead : {true, false}) {
            net::BackendClient client(*transport);
            // Atomic, so the count holds even if the notice is given on another thread.
            std::atomic<int> arrivals = 0;
            const auto tell = [&] { client.TellOnArrival([&] { ++arrivals; }); };
            if (isAskedAhead)
                tell();
            const auto call = [&](bool& isAnswered) {
                client.Call("loginWithDevice", {{"CustomId", net::NewSecret()}},
                            [&](const net::Answer&) { isAnswered = true; });
            };
            // The first call gets the connection open and is answered in full, so the second call
            // is measured on an open connection in both rounds.
            bool isOpened = false;
            call(isOpened);
            client.WaitIdle();
            client.Pump();
            ASSERT_TRUE(isOpened);
            if (!isAskedAhead)
                tell();

            // A client asked ahead may already have counted the first answer, so the count starts
            // again for the second.
            arrivals = 0;
            bool isAnswered = false;
            call(isAnswered);
            for (int i = 0; i < 20'000 && arrivals == 0; ++i)
                transport->Wait();
            EXPECT_EQ(arrivals, 1) << isAskedAhead;
            EXPECT_FALSE(isAnswered) << "the answer waits for its caller to come for it";
            client.Pump();
            EXPECT_TRUE(isAnswered);
        }
    }
}

// Connect gives back a closed connection rather than null, so a caller needs no special case. The
// failure itself comes out of GetServer as an exception.
TEST(EmbeddedServerTest, AServerThatCannotStartRefusesEveryConnection) {
    server::EmbeddedServer embedded({.ContentDirectory = "/no/such/content"});
    const auto connection = embedded.Connect(net::kBackendService);
    EXPECT_EQ(connection->GetState(), State::Closed) << "the game's login fails, and tells the player";
    embedded.Wait();
    EXPECT_ANY_THROW(embedded.GetServer());
}

// The file on disk is the evidence. A request made during start-up must not be lost, and one made
// afterwards must still be acted on; the second Wait lets that finish before the check.
TEST(EmbeddedServerTest, OpensItsSaveAheadOfTheFirstCallOnlyWhenAsked) {
    enum class Ask { Never, WhileStarting, OnceStarted };
    for (const Ask ask : {Ask::Never, Ask::WhileStarting, Ask::OnceStarted}) {
        const QTemporaryDir folder;
        const std::filesystem::path save = folder.filePath("save.sqlite").toStdString();
        server::EmbeddedServer embedded({.Database = save});
        if (ask == Ask::WhileStarting)
            embedded.OpenAhead();
        embedded.Wait();
        if (ask == Ask::OnceStarted)
            embedded.OpenAhead();
        embedded.Wait();
        EXPECT_EQ(std::filesystem::exists(save), ask != Ask::Never) << static_cast<int>(ask);
    }
}

} // namespace

namespace {

// The bounds are five connections in all and two for each address. The two from home and two from
// the phone's network make four, loopback takes the fifth place, and the next one meets the total.
// An empty string means admitted, any other is the reason for refusal.
TEST(AdmissionTest, TurnsAwayBeyondTheBoundsAndCountsAnIpv6NetworkAsOneAddress) {
    server::Admission admission(5, 2);
    const QHostAddress home("203.0.113.7");
    const QHostAddress phone("2001:db8:1:2::10");
    const QHostAddress sameNetwork("2001:db8:1:2:ffff::1");
    EXPECT_TRUE(admission.Admit(home).isEmpty());
    EXPECT_TRUE(admission.Admit(home).isEmpty());
    EXPECT_EQ(admission.Admit(home), "Too many connections from one address");
    EXPECT_TRUE(admission.Admit(phone).isEmpty());
    EXPECT_TRUE(admission.Admit(sameNetwork).isEmpty());
    EXPECT_FALSE(admission.Admit(phone).isEmpty());
    // New accounts are counted by the same key, so a /64 cannot make them from address after address.
    EXPECT_EQ(server::Admission::GetKey(phone), server::Admission::GetKey(sameNetwork));
    // The fourth group differs, 3 against 2, so this is another /64 and has a count of its own.
    EXPECT_NE(server::Admission::GetKey(phone), server::Admission::GetKey(QHostAddress("2001:db8:1:3::10")));
    // An IPv4 caller can show up in this mapped form on an IPv6 socket, and must not gain a second
    // allowance by it.
    EXPECT_EQ(server::Admission::GetKey(QHostAddress("::ffff:203.0.113.7")), server::Admission::GetKey(home));
    // What stands in front of the server on its own machine brings everyone in from loopback.
    EXPECT_TRUE(admission.Admit(QHostAddress::LocalHost).isEmpty());
    EXPECT_EQ(admission.Admit(QHostAddress::LocalHost), "The server is full");

    // Leaving frees a place in both counts: three connections remain, one of them from home. One
    // more brings home to two, and the next is refused for its address though only four of five
    // places are taken.
    admission.Leave(home);
    admission.Leave(QHostAddress::LocalHost);
    EXPECT_TRUE(admission.Admit(home).isEmpty());
    EXPECT_FALSE(admission.Admit(home).isEmpty());
}

} // namespace

namespace {

TEST(EpollDispatcherTest, DeliversSocketsTimersAndWorkFromOtherThreads) {
    EnsureApplication();
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    std::promise<std::vector<std::string>> seen;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        std::vector<std::string> events;
        // The loop and the notifier are gone before the result is handed over, and with it the socket pair.
        {
            QEventLoop loop;
            QSocketNotifier readable(ends[0], QSocketNotifier::Read);
            QObject::connect(&readable, &QSocketNotifier::activated, [&] {
                char byte = 0;
                ASSERT_EQ(::read(ends[0], &byte, 1), 1);
                events.push_back(std::string("read ") + byte);
            });
            QTimer::singleShot(20, [&] { events.emplace_back("timer"); });
            // It belongs to the worker thread, so a call invoked on it from elsewhere is queued
            // into this loop instead of running on the caller's thread.
            QObject anchor;
            QTimer::singleShot(60, &anchor, [&] {
                // Posted from another thread, it must wake the loop as it waits.
                std::thread([&] { QMetaObject::invokeMethod(&anchor, [&] { loop.quit(); }); }).join();
            });
            loop.exec();
        }
        seen.set_value(events);
    }));
    // The dispatcher has to be set before the thread starts and makes one of its own. QThread
    // takes ownership, hence the bare new.
    thread->setEventDispatcher(new server::EpollDispatcher);
    thread->start();
    // The byte may arrive before the loop runs. It then waits in the socket's buffer and is still
    // reported.
    ASSERT_EQ(::write(ends[1], "x", 1), 1);
    auto result = seen.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(result.get(), (std::vector<std::string>{"read x", "timer"}));
    thread->wait();
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace

// A player connected over wss may only be sent on to wss, while one on ws may go to ws. A refusal
// is a null pointer. Nothing has to listen on these ports, since only the returned pointer is
// looked at.
TEST(SocketTransportTest, SendsAPlayerToAnotherServerOnlyWhereTheTokenStaysHidden) {
    net::SocketTransport secure("wss://127.0.0.1:1");
    net::SocketTransport plain("ws://127.0.0.1:1");
    EXPECT_EQ(secure.ConnectTo("ws://127.0.0.1:2", "rooms"), nullptr);
    EXPECT_NE(secure.ConnectTo("wss://127.0.0.1:2", "rooms"), nullptr);
    EXPECT_NE(plain.ConnectTo("ws://127.0.0.1:2", "rooms"), nullptr);
    for (const char* address : {"http://127.0.0.1:2", "not an address", ""})
        EXPECT_EQ(plain.ConnectTo(address, "rooms"), nullptr) << address;
}
