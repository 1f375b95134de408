#pragma once

#include <QByteArray>
#include <QTcpSocket>
#include <memory>
#include <string>
#include <string_view>

/// A WebSocket client that writes the protocol's bytes itself, so that it can send what a client library never would:
/// frames split at any byte, or frames without their mask. It waits on its own socket, with no event loop.
class RawWebSocket {
public:
    struct Frame {
        int Opcode = -1; ///< -1 when nothing came in time.
        QByteArray Payload;
    };

    static constexpr int kText = 0x1;
    static constexpr int kBinary = 0x2;
    static constexpr int kClose = 0x8;

    /// Connects, with TLS for a wss:// address, trusting whatever certificate the server shows.
    explicit RawWebSocket(const std::string& url);

    /// The request that opens a WebSocket on the service.
    static QByteArray Handshake(std::string_view service);
    static QByteArray Encode(int opcode, const QByteArray& payload, bool isMasked);

    bool IsConnected() const { return m_Socket->state() == QAbstractSocket::ConnectedState; }
    void Send(const QByteArray& bytes, bool isBytewise = false);
    /// Reads the answer to the handshake, up to its blank line; whether it switched to the WebSocket protocol.
    bool ReadHandshakeAnswer();
    /// The next frame from the server, which never masks its own.
    Frame ReadFrame();
    /// Whether the server hangs up within a few seconds.
    bool AwaitHangUp();

private:
    QByteArray Read(qsizetype size);

    std::unique_ptr<QTcpSocket> m_Socket;
};
