/*
 * Checks that a client frame without a mask ends the connection while masked frames get through.
 * MaskedFrameReader is first fed a byte stream in pieces of several sizes. Then a real listener,
 * with and without TLS, is driven by a client that writes raw bytes, because a proper WebSocket
 * client would mask its frames itself. The last test runs MaskedFrames under a QWebSocketServer to
 * see that clearing dead sockets leaves a live connection alone.
 */
#include "server/host/MaskedFrames.h"
#include "drive/DrivenGame.h"
#include "drive/RawWebSocket.h"
#include "net/Wire.h"
#include "server/host/SocketListener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>

namespace {

QByteArray Frame(const QByteArray& payload, bool isMasked) {
    return RawWebSocket::Encode(RawWebSocket::kText, payload, isMasked);
}

TEST(MaskedFrameReaderTest, StopsAtTheFirstUnmaskedFrameHoweverTheBytesAreSplit) {
    // The stream starts with the HTTP handshake, so the reader has to find where that ends before
    // it looks for frames.
    QByteArray honest = RawWebSocket::Handshake(net::kBackendService);
    // The sizes lie on both sides of each change in the header: up to 125 the length fits in the
    // second byte, 126 to 65535 take two more bytes, and 65536 takes eight.
    for (const int size : {0, 125, 126, 300, 65535, 65536}) {
        honest += Frame(QByteArray(size, 'a'), true);
    }
    // The masked frame at the end must not get through either: nothing after the refused frame
    // counts.
    const QByteArray stream = honest + Frame("hello", false) + Frame("more", true);
    // Pieces of one byte split every header and mask; 1 << 20 is longer than the whole stream,
    // which then arrives at once.
    for (const qsizetype chunk : {1, 2, 3, 7, 4096, 1 << 20}) {
        server::MaskedFrameReader reader;
        size_t passed = 0;
        for (qsizetype at = 0; at < stream.size() && !reader.IsBroken(); at += chunk) {
            const QByteArray piece = stream.mid(at, chunk);
            const size_t read = reader.Read(piece);
            // Read returns how many bytes may go on. Fewer than it was given is allowed only once
            // the reader is broken.
            EXPECT_TRUE(read == static_cast<size_t>(piece.size()) || reader.IsBroken()) << chunk;
            passed += read;
        }
        EXPECT_TRUE(reader.IsBroken()) << chunk;
        // The unmasked frame's first byte goes on; what it is shows only in the second.
        EXPECT_EQ(passed, static_cast<size_t>(honest.size() + 1)) << chunk;
    }
}

/// A server on a free port, with TLS or without, and a client that writes the protocol's bytes itself.
class MaskedFramesTest : public testing::TestWithParam<bool> {
protected:
    // The certificate files must exist before the listener is made from the settings, and the
    // client needs the listener's address. -nodes leaves the key without a passphrase. EXPECT is
    // used because ASSERT returns from the function, which a constructor does not allow.
    MaskedFramesTest() {
        EnsureApplication();
        server::ListenSettings settings;
        if (GetParam()) {
            settings.TlsCertificateFile = m_Folder.filePath("cert.pem").toStdString();
            settings.TlsKeyFile = m_Folder.filePath("key.pem").toStdString();
            QProcess openssl;
            openssl.start("openssl", QProcess::splitCommand(u"req -x509 -nodes -newkey ec -pkeyopt "
                                                            "ec_paramgen_curve:prime256v1 -subj /CN=test") +
                                         QStringList{"-out", QString::fromStdString(settings.TlsCertificateFile),
                                                     "-keyout", QString::fromStdString(settings.TlsKeyFile)});
            EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
        }
        m_Listener = std::make_unique<server::SocketListener>(m_Server, settings);
        m_Client = std::make_unique<RawWebSocket>(m_Listener->GetUrl());
    }

    // Members are destroyed in reverse order, so the client goes first, then the listener, and the
    // server that the listener was built on goes last.
    server::Server m_Server{{}};
    QTemporaryDir m_Folder;
    std::unique_ptr<server::SocketListener> m_Listener;
    std::unique_ptr<RawWebSocket> m_Client;
};

TEST_P(MaskedFramesTest, MaskedFramesSplitAnywhereAreAnsweredAndAnUnmaskedOneClosesAsAProtocolError) {
    m_Client->Send(RawWebSocket::Handshake(net::kBackendService), true);
    ASSERT_TRUE(m_Client->ReadHandshakeAnswer());

    for (const bool isBytewise : {false, true}) {
        m_Client->Send(Frame("{}", true), isBytewise);
        // The answer, an error about the request's shape.
        EXPECT_EQ(m_Client->ReadFrame().Opcode, RawWebSocket::kBinary) << isBytewise;
    }

    m_Client->Send(Frame("{}", false), true);
    const RawWebSocket::Frame close = m_Client->ReadFrame();
    EXPECT_EQ(close.Opcode, RawWebSocket::kClose);
    // A close frame's payload starts with its code, high byte first: 0x03EA is 1002, a protocol
    // error.
    EXPECT_EQ(close.Payload.left(2), QByteArray("\x03\xEA", 2));
    EXPECT_TRUE(m_Client->AwaitHangUp());
}

TEST_P(MaskedFramesTest, AnUnmaskedFrameRightBehindTheHandshakeIsRefusedAfterTheHandshakesAnswer) {
    // Both go out in one write, so the bad frame may already be there when the handshake is
    // handled. The answer must still come first.
    m_Client->Send(RawWebSocket::Handshake(net::kBackendService) + Frame("{}", false));
    ASSERT_TRUE(m_Client->ReadHandshakeAnswer());
    EXPECT_EQ(m_Client->ReadFrame().Opcode, RawWebSocket::kClose);
    EXPECT_TRUE(m_Client->AwaitHangUp());
}

// Client and server share this thread, so nothing moves unless events are processed while waiting.
// Gives up after five seconds and then asks once more.
bool Reaches(const std::function<bool()>& isDone) {
    QElapsedTimer clock;
    clock.start();
    while (!isDone() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return isDone();
}

// The WebSocket server keeps no hold on the socket that it reads, so the socket must go with the WebSocket and not
// with the sweeps that clear sockets closed before their handshake.
TEST(MaskedFramesSweepTest, AWebSocketOutlivesManySweepsBesideSocketsThatClosedBeforeTheirHandshake) {
    EnsureApplication();
    QWebSocketServer sockets("test", QWebSocketServer::NonSecureMode);
    auto* frames = new server::MaskedFrames(sockets, std::nullopt, std::chrono::milliseconds(5));
    ASSERT_TRUE(frames->listen(QHostAddress::LocalHost));
    QObject::connect(&sockets, &QWebSocketServer::newConnection, [&] {
        QWebSocket* served = sockets.nextPendingConnection();
        served->setParent(&sockets);
        // With served as the context object, the connection ends with the socket, so the captured
        // pointer is not used after it is deleted.
        QObject::connect(served, &QWebSocket::textMessageReceived, served,
                         [served](const QString& message) { served->sendTextMessage(message); });
    });
    // A plain TCP connection that sends no handshake. It closes once the client is connected,
    // which leaves a dead socket beside the live one.
    QTcpSocket quitter;
    quitter.connectToHost(QHostAddress::LocalHost, frames->serverPort());
    QWebSocket client;
    client.open(QUrl(QString("ws://127.0.0.1:%1/").arg(frames->serverPort())));
    ASSERT_TRUE(Reaches([&] { return client.state() == QAbstractSocket::ConnectedState; }));
    quitter.close();

    QElapsedTimer sweeps;
    sweeps.start();
    // The wait is twenty times the 5 ms given to MaskedFrames. The result is ignored because the
    // condition is just the time passing.
    Reaches([&] { return sweeps.elapsed() > 100; });
    QString echo;
    QObject::connect(&client, &QWebSocket::textMessageReceived, [&](const QString& message) { echo = message; });
    client.sendTextMessage("still here");
    EXPECT_TRUE(Reaches([&] { return echo == "still here"; }));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTls, MaskedFramesTest, testing::Bool());

} // namespace
