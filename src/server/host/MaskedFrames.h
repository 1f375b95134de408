#pragma once

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QWebSocketServer;

namespace server {

/// Follows what a client sends on a WebSocket connection, the handshake and then each frame's header, and stops at the
/// first frame that the client has not masked. It holds so little that the bytes may come split anywhere.
class MaskedFrameReader {
public:
    /// How many of the bytes may go on: all of them, unless an unmasked frame begins among them.
    size_t Read(std::span<const char> bytes);
    bool IsBroken() const { return m_Stage == Stage::Broken; }

private:
    enum class Stage : std::uint8_t { Handshake, Header, Payload, Broken };

    size_t ReadHandshake(std::span<const char> bytes);
    size_t ReadHeader(std::span<const char> bytes);
    size_t HeaderSize() const;

    Stage m_Stage = Stage::Handshake;
    int m_HandshakeEndSeen = 0; ///< How much of the blank line that ends the handshake has come.
    std::uint8_t m_Header[14] = {};
    size_t m_HeaderRead = 0;
    std::uint64_t m_PayloadLeft = 0;
};

/// Accepts TCP connections, with TLS when it has a configuration, and hands each to a WebSocket server through a
/// socket that passes on only what a MaskedFrameReader lets through. A connection whose client sends an unmasked frame
/// is closed as a protocol error. The sockets live on the thread that made this.
class MaskedFrames final : public QTcpServer {
public:
    /// A child of the WebSocket server, which carries the connections from their handshake on. Sockets that close
    /// before their handshake go after one to two sweeps.
    MaskedFrames(QWebSocketServer& sockets, std::optional<QSslConfiguration> tls,
                 std::chrono::milliseconds sweepInterval = std::chrono::seconds(15));
    ~MaskedFrames() override;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void HandOver(QTcpSocket& wire);
    void Claim();
    void SweepUnclaimed();

    QWebSocketServer& m_Sockets;
    std::optional<QSslConfiguration> m_Tls;
    /// Handed over, with no WebSocket made from them yet. They are children of this, as are the connections beneath,
    /// but the WebSocket server deletes those whose handshake fails.
    std::vector<QPointer<QTcpSocket>> m_Unclaimed;
    /// Those that had closed unclaimed at the last sweep.
    std::vector<QPointer<QTcpSocket>> m_Closed;
};

} // namespace server
