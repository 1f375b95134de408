#include "server/host/MaskedFrames.h"

#include <QSslSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>

namespace server {
namespace {

constexpr std::string_view kHandshakeEnd = "\r\n\r\n";
constexpr std::uint8_t kMaskBit = 0x80;
/// A TLS handshake that takes longer is given up, as the WebSocket server gives up its own.
constexpr std::chrono::seconds kLongestTlsHandshake(10);
/// How long a closed connection may take to send what it still holds before it is cut.
constexpr std::chrono::seconds kLongestLinger(5);

/// A close frame with status 1002, a protocol error.
QByteArray ProtocolErrorClose() {
    const QByteArray reason = "Frames from a client must be masked";
    QByteArray frame;
    frame.append(char(0x88)).append(char(2 + reason.size())).append(char(0x03)).append(char(0xEA)).append(reason);
    return frame;
}

/// Lets a connection send what it holds, then closes it; it deletes itself once closed.
void Linger(QTcpSocket& wire) {
    QObject::disconnect(&wire, nullptr, nullptr, nullptr);
    if (wire.state() == QAbstractSocket::UnconnectedState) {
        wire.deleteLater();
        return;
    }
    QObject::connect(&wire, &QAbstractSocket::disconnected, &wire, &QObject::deleteLater);
    QTimer::singleShot(kLongestLinger, &wire, [&wire] {
        wire.abort();
        wire.deleteLater();
    });
    wire.disconnectFromHost();
}

/// What the WebSocket server reads and writes in place of the connection itself. It reads only what the reader lets
/// through and writes straight onto the connection; closing either closes the other.
class WatchedSocket final : public QTcpSocket {
public:
    WatchedSocket(QTcpSocket& wire, QObject* parent) : QTcpSocket(parent), m_Wire(&wire) {
        setPeerAddress(wire.peerAddress());
        setPeerPort(wire.peerPort());
        setLocalAddress(wire.localAddress());
        setLocalPort(wire.localPort());
        setSocketState(ConnectedState);
        QIODevice::open(ReadWrite | Unbuffered);
        connect(&wire, &QIODevice::readyRead, this, [this] { Pull(); });
        connect(&wire, &QIODevice::bytesWritten, this, [this](qint64 bytes) { emit bytesWritten(bytes); });
        connect(&wire, &QAbstractSocket::disconnected, this, [this] { disconnectFromHost(); });
    }

    ~WatchedSocket() override { Release(); }

    qint64 bytesAvailable() const override { return Unread() + QTcpSocket::bytesAvailable(); }
    qint64 bytesToWrite() const override { return m_Wire ? m_Wire->bytesToWrite() : 0; }
    bool canReadLine() const override {
        return QTcpSocket::canReadLine() || m_Unread.indexOf('\n', static_cast<qsizetype>(m_ReadFrom)) >= 0;
    }

    void disconnectFromHost() override {
        if (std::exchange(m_IsClosing, true)) {
            return;
        }
        Release();
        // What is still unread goes too, as it does from a socket that closes.
        m_Unread.clear();
        m_ReadFrom = 0;
        const QHostAddress address = peerAddress();
        const quint16 port = peerPort();
        QTcpSocket::disconnectFromHost();
        // Which WebSocket a socket carries is known by these alone, even once it has closed.
        setPeerAddress(address);
        setPeerPort(port);
    }

protected:
    qint64 readData(char* data, qint64 size) override {
        const qint64 count = std::min(size, Unread());
        if (count == 0) {
            return state() == ConnectedState ? 0 : -1;
        }
        std::copy_n(m_Unread.constData() + m_ReadFrom, count, data);
        m_ReadFrom += count;
        if (m_ReadFrom == m_Unread.size()) {
            m_Unread.clear();
            m_ReadFrom = 0;
        }
        return count;
    }

    qint64 writeData(const char* data, qint64 size) override {
        if (!m_Wire || m_IsClosing) {
            return size;
        }
        m_Wire->write(data, size);
        // Once for all that is written before the event loop comes round, as a frame comes in several writes.
        if (!std::exchange(m_IsFlushDue, true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_IsFlushDue = false;
                    if (m_Wire) {
                        m_Wire->flush();
                    }
                },
                Qt::QueuedConnection);
        }
        return size;
    }

private:
    qint64 Unread() const { return m_Unread.size() - m_ReadFrom; }

    void Pull() {
        const QByteArray bytes = m_Wire->readAll();
        if (m_Reader.IsBroken() || m_IsClosing) {
            return;
        }
        const size_t passed = m_Reader.Read(bytes);
        if (passed > 0) {
            m_Unread.append(bytes.first(static_cast<qsizetype>(passed)));
            emit readyRead();
        }
        if (m_Reader.IsBroken()) {
            // After the handshake's answer, which the WebSocket server may still be about to write.
            QMetaObject::invokeMethod(
                this, [this] { Refuse(); }, Qt::QueuedConnection);
        }
    }

    void Refuse() {
        if (m_Wire && !m_IsClosing) {
            m_Wire->write(ProtocolErrorClose());
            disconnectFromHost();
        }
    }

    void Release() {
        if (m_Wire) {
            m_Wire->flush();
            Linger(*m_Wire);
            m_Wire.clear();
        }
    }

    QPointer<QTcpSocket> m_Wire; ///< A child of the MaskedFrames, which outlives it when it closes.
    MaskedFrameReader m_Reader;
    QByteArray m_Unread;
    qint64 m_ReadFrom = 0;
    bool m_IsFlushDue = false;
    bool m_IsClosing = false;
};

} // namespace

size_t MaskedFrameReader::Read(std::span<const char> bytes) {
    size_t done = 0;
    while (done < bytes.size() && m_Stage != Stage::Broken) {
        const std::span<const char> rest = bytes.subspan(done);
        switch (m_Stage) {
        case Stage::Handshake:
            done += ReadHandshake(rest);
            break;
        case Stage::Header:
            done += ReadHeader(rest);
            break;
        case Stage::Payload: {
            const std::uint64_t skipped = std::min<std::uint64_t>(m_PayloadLeft, rest.size());
            m_PayloadLeft -= skipped;
            done += skipped;
            if (m_PayloadLeft == 0) {
                m_Stage = Stage::Header;
            }
            break;
        }
        case Stage::Broken:
            break;
        }
    }
    return m_Stage == Stage::Broken ? done - 1 : done;
}

size_t MaskedFrameReader::ReadHandshake(std::span<const char> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const char next = bytes[done++];
        if (next == kHandshakeEnd[m_HandshakeEndSeen]) {
            ++m_HandshakeEndSeen;
        } else {
            m_HandshakeEndSeen = next == kHandshakeEnd[0] ? 1 : 0;
        }
        if (m_HandshakeEndSeen == static_cast<int>(kHandshakeEnd.size())) {
            m_Stage = Stage::Header;
            break;
        }
    }
    return done;
}

// Counts the byte that shows the frame unmasked, which Read then holds back.
size_t MaskedFrameReader::ReadHeader(std::span<const char> bytes) {
    size_t done = 0;
    while (done < bytes.size() && m_HeaderRead < HeaderSize()) {
        m_Header[m_HeaderRead++] = static_cast<std::uint8_t>(bytes[done++]);
        if (m_HeaderRead == 2 && (m_Header[1] & kMaskBit) == 0) {
            m_Stage = Stage::Broken;
            return done;
        }
    }
    if (m_HeaderRead < HeaderSize()) {
        return done;
    }
    const std::uint8_t length = m_Header[1] & ~kMaskBit;
    const size_t lengthBytes = length == 126 ? 2 : length == 127 ? 8 : 0;
    m_PayloadLeft = lengthBytes == 0 ? length : 0;
    for (size_t i = 0; i < lengthBytes; ++i) {
        m_PayloadLeft = m_PayloadLeft << 8 | m_Header[2 + i];
    }
    m_HeaderRead = 0;
    m_Stage = m_PayloadLeft == 0 ? Stage::Header : Stage::Payload;
    return done;
}

// Two bytes, the extended length if any, and the mask key.
size_t MaskedFrameReader::HeaderSize() const {
    if (m_HeaderRead < 2) {
        return 2;
    }
    const std::uint8_t length = m_Header[1] & ~kMaskBit;
    return 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + 4;
}

// A socket that closed before its handshake is kept for a sweep, so that none goes while the WebSocket server may still
// be reading its handshake.
MaskedFrames::MaskedFrames(QWebSocketServer& sockets, std::optional<QSslConfiguration> tls,
                           std::chrono::milliseconds sweepInterval)
    : QTcpServer(&sockets), m_Sockets(sockets), m_Tls(std::move(tls)) {
    // Once the listener has taken the new WebSocket, which becomes its child only then.
    connect(
        &sockets, &QWebSocketServer::newConnection, this, [this] { Claim(); }, Qt::QueuedConnection);
    auto* sweeps = new QTimer(this);
    connect(sweeps, &QTimer::timeout, this, [this] { SweepUnclaimed(); });
    sweeps->start(sweepInterval);
}

// Goes with the WebSocket server, whose WebSockets use the sockets that this holds: they go first.
MaskedFrames::~MaskedFrames() {
    for (QWebSocket* webSocket : m_Sockets.findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
        delete webSocket;
    }
}

void MaskedFrames::incomingConnection(qintptr descriptor) {
    if (!m_Tls) {
        auto* wire = new QTcpSocket(this);
        if (wire->setSocketDescriptor(descriptor)) {
            HandOver(*wire);
        } else {
            wire->deleteLater();
        }
        return;
    }
    auto* wire = new QSslSocket(this);
    if (!wire->setSocketDescriptor(descriptor)) {
        wire->deleteLater();
        return;
    }
    wire->setSslConfiguration(*m_Tls);
    connect(wire, &QSslSocket::encrypted, this, [this, wire] { HandOver(*wire); });
    connect(wire, &QAbstractSocket::disconnected, wire, &QObject::deleteLater);
    QTimer::singleShot(kLongestTlsHandshake, wire, [wire] {
        if (!wire->isEncrypted()) {
            wire->abort();
        }
    });
    wire->startServerEncryption();
}

void MaskedFrames::HandOver(QTcpSocket& wire) {
    QObject::disconnect(&wire, nullptr, this, nullptr);
    QObject::disconnect(&wire, &QAbstractSocket::disconnected, &wire, &QObject::deleteLater);
    auto* socket = new WatchedSocket(wire, this);
    m_Unclaimed.push_back(socket);
    m_Sockets.handleConnection(socket);
}

// The WebSockets that the listener has taken since the last claim are its newest children, and each reads the address
// of the socket beneath. That socket must outlive its WebSocket, which keeps no hold on it, and closes with it.
void MaskedFrames::Claim() {
    const QObjectList& children = m_Sockets.children();
    for (auto child = children.rbegin(); child != children.rend() && !m_Unclaimed.empty(); ++child) {
        auto* webSocket = qobject_cast<QWebSocket*>(*child);
        if (!webSocket) {
            continue;
        }
        const auto carried = std::ranges::find_if(m_Unclaimed, [webSocket](const QTcpSocket* socket) {
            return socket && socket->peerPort() == webSocket->peerPort() &&
                   socket->peerAddress() == webSocket->peerAddress();
        });
        if (carried == m_Unclaimed.end()) {
            return; // One claimed before.
        }
        QTcpSocket* socket = *carried;
        m_Unclaimed.erase(carried);
        connect(webSocket, &QObject::destroyed, socket, [socket] {
            socket->disconnectFromHost();
            socket->deleteLater();
        });
    }
}

void MaskedFrames::SweepUnclaimed() {
    for (const QPointer<QTcpSocket>& socket : std::exchange(m_Closed, {})) {
        if (socket && std::ranges::find(m_Unclaimed, socket) != m_Unclaimed.end()) {
            delete socket.data();
        }
    }
    std::erase_if(m_Unclaimed, [](const QPointer<QTcpSocket>& socket) { return socket.isNull(); });
    for (const QPointer<QTcpSocket>& socket : m_Unclaimed) {
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            m_Closed.push_back(socket);
        }
    }
}

} // namespace server
