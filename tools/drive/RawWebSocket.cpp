/*
 * Speaks the WebSocket protocol by hand over a blocking TCP or TLS socket. A caller connects,
 * sends the Handshake, reads its answer, and then exchanges frames with Send, Encode and
 * ReadFrame. The reading methods share the socket's buffer, so each must take exactly its own
 * bytes or the next would start in the wrong place.
 */
#include "drive/RawWebSocket.h"

#include <QSslSocket>
#include <QUrl>

namespace {

// Limits a single wait, not a whole operation: data that trickles in starts it afresh.
constexpr int kPatienceMs = 5000;

} // namespace

// A failed connection isn't reported here; IsConnected tells. The URL must name its port, since
// QUrl::port gives -1 without one.
RawWebSocket::RawWebSocket(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    if (address.scheme() == "wss") {
        auto secure = std::make_unique<QSslSocket>();
        secure->setPeerVerifyMode(QSslSocket::VerifyNone);
        secure->connectToHostEncrypted(address.host(), static_cast<quint16>(address.port()));
        secure->waitForEncrypted(kPatienceMs);
        m_Socket = std::move(secure);
    } else {
        m_Socket = std::make_unique<QTcpSocket>();
        m_Socket->connectToHost(address.host(), static_cast<quint16>(address.port()));
        m_Socket->waitForConnected(kPatienceMs);
    }
}

// The slash is added here, so `service` comes without one.
QByteArray RawWebSocket::Handshake(std::string_view service) {
    return "GET /" + QByteArray(service.data(), static_cast<qsizetype>(service.size())) +
           " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

QByteArray RawWebSocket::Encode(int opcode, const QByteArray& payload, bool isMasked) {
    QByteArray frame;
    // The high bit marks a final fragment, so each frame is a whole message.
    frame.append(char(0x80 | opcode));
    const char maskBit = isMasked ? char(0x80) : char(0);
    const auto size = static_cast<quint64>(payload.size());
    if (size < 126) {
        frame.append(char(maskBit | char(size)));
    } else if (size < 65536) {
        // The length goes high byte first: 300 bytes are written as 126, 0x01, 0x2C.
        frame.append(char(maskBit | 126)).append(char(size >> 8)).append(char(size));
    } else {
        frame.append(char(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8) {
            frame.append(char(size >> shift));
        }
    }
    if (!isMasked) {
        return frame.append(payload);
    }
    const QByteArray key = "\x12\x34\x56\x78";
    frame.append(key);
    for (qsizetype i = 0; i < payload.size(); ++i) {
        frame.append(char(payload[i] ^ key[i % 4]));
    }
    return frame;
}

void RawWebSocket::Send(const QByteArray& bytes, bool isBytewise) {
    // Writing and flushing byte by byte lets the server see a frame in pieces. Empty input makes
    // the step 0, but then the loop doesn't run.
    const qsizetype step = isBytewise ? 1 : bytes.size();
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        m_Socket->write(bytes.mid(at, step));
        m_Socket->flush();
        m_Socket->waitForBytesWritten(100);
    }
}

bool RawWebSocket::ReadHandshakeAnswer() {
    QByteArray status;
    // The placeholder only gets the loop started; `status` keeps the first line that really
    // arrives.
    for (QByteArray line = "-"; line != "\r\n";) {
        while (!m_Socket->canReadLine()) {
            if (!m_Socket->waitForReadyRead(kPatienceMs)) {
                return false;
            }
        }
        line = m_Socket->readLine();
        status = status.isEmpty() ? line : status;
    }
    return status.startsWith("HTTP/1.1 101");
}

RawWebSocket::Frame RawWebSocket::ReadFrame() {
    const QByteArray header = Read(2);
    if (header.size() < 2) {
        return {};
    }
    qsizetype size = header[1] & 0x7f;
    if (size == 126) {
        const QByteArray length = Read(2);
        // The casts keep bytes above 0x7f from turning negative; 0x01, 0x2C gives 300.
        size = length.size() < 2 ? 0 : static_cast<quint8>(length[0]) << 8 | static_cast<quint8>(length[1]);
    } else if (size == 127) {
        const QByteArray length = Read(8);
        size = 0;
        for (const char byte : length) {
            size = size << 8 | static_cast<quint8>(byte);
        }
    }
    return {header[0] & 0x0f, Read(size)};
}

bool RawWebSocket::AwaitHangUp() {
    while (m_Socket->state() != QAbstractSocket::UnconnectedState) {
        m_Socket->readAll();
        // The wait also fails when the server hangs up, so the state is checked again before
        // giving up.
        if (!m_Socket->waitForReadyRead(kPatienceMs) && m_Socket->state() != QAbstractSocket::UnconnectedState) {
            return false;
        }
    }
    return true;
}

// Returns fewer bytes than asked when time runs out, so callers compare sizes.
QByteArray RawWebSocket::Read(qsizetype size) {
    while (m_Socket->bytesAvailable() < size && m_Socket->waitForReadyRead(kPatienceMs)) {
    }
    return m_Socket->read(size);
}
