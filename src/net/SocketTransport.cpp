/*
 * Carries the polled Connection interface over Qt's event-driven WebSocket. Signal handlers set
 * m_State and queue messages in m_Unread while the owning thread processes events; GetState and
 * Receive hand out what they left. Without an event loop or calls to Wait, nothing would arrive.
 * SocketTransport checks its base address once, then makes a new connection for each request for a
 * service.
 */
#include "net/SocketTransport.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <deque>
#include <stdexcept>

namespace net {
namespace {

constexpr quint64 kMaxAnswerBytes = 16 * 1024 * 1024;
/// A server that sends faster than the game reads is hung up on.
constexpr size_t kMaxUnreadMessages = 16384;
// Short enough that BackendClient::WaitIdle, which calls Wait in a loop, keeps looking at its
// deadline when the server is silent.
constexpr std::chrono::milliseconds kWaitSlice(5);

/// A connection carried by a WebSocket, one message to a binary frame.
class SocketConnection final : public Connection {
public:
    SocketConnection(const QUrl& url, const std::string& trustedCertificateFile) {
        if (!trustedCertificateFile.empty()) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(QString::fromStdString(trustedCertificateFile));
            m_Socket.setSslConfiguration(tls);
        }
        m_Socket.setMaxAllowedIncomingMessageSize(kMaxAnswerBytes);
        QObject::connect(&m_Socket, &QWebSocket::connected, [this] { m_State = State::Open; });
        QObject::connect(&m_Socket, &QWebSocket::stateChanged, [this](QAbstractSocket::SocketState state) {
            // A failed attempt to connect ends here too, so the state can go from Connecting
            // straight to Closed.
            if (state == QAbstractSocket::UnconnectedState) {
                m_State = State::Closed;
            }
        });
        QObject::connect(&m_Socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& message) {
            m_Unread.push_back(message.toStdString());
            if (m_Unread.size() > kMaxUnreadMessages) {
                // The 16385th unread message ends the connection. The handler above then sets
                // Closed, and what is queued can still be read.
                m_Socket.abort();
            } else if (m_Arrived) {
                m_Arrived();
            }
        });
        // Comes last, so that the handlers are in place before the first signal.
        m_Socket.open(url);
    }

    ~SocketConnection() override {
        // Without this, closing the socket could still run the handlers, and through m_Arrived the
        // owner's code, during destruction.
        m_Socket.disconnect();
        if (m_State == State::Open) {
            m_Socket.close();
        }
    }

    State GetState() const override { return m_State; }

    void Send(std::string message) override {
        if (m_State == State::Open) {
            m_Socket.sendBinaryMessage(QByteArray::fromStdString(message));
            m_Socket.flush();
        }
    }

    void TellOnArrival(std::function<void()> arrived) override { m_Arrived = std::move(arrived); }

    std::optional<std::string> Receive() override {
        if (m_Unread.empty()) {
            return std::nullopt;
        }
        std::string message = std::move(m_Unread.front());
        m_Unread.pop_front();
        return message;
    }

private:
    State m_State = State::Connecting;
    std::function<void()> m_Arrived;
    std::deque<std::string> m_Unread;
    // Declared last and so destroyed first, while the fields that its handlers use still exist.
    QWebSocket m_Socket;
};

} // namespace

SocketTransport::SocketTransport(std::string url, std::string trustedCertificateFile)
    : m_Url(std::move(url)), m_TrustedCertificateFile(std::move(trustedCertificateFile)) {
    const QUrl parsed(QString::fromStdString(m_Url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty() || (parsed.scheme() != "ws" && parsed.scheme() != "wss")) {
        throw std::invalid_argument("The server address must look like ws://HOST:PORT or wss://HOST:PORT");
    }
    if (!m_Url.ends_with('/')) {
        m_Url += '/';
    }
}

std::unique_ptr<Connection> SocketTransport::Connect(std::string_view service) {
    const QUrl url(QString::fromStdString(m_Url + std::string(service)));
    return std::make_unique<SocketConnection>(url, m_TrustedCertificateFile);
}

std::unique_ptr<Connection> SocketTransport::ConnectTo(std::string_view address, std::string_view service) {
    QUrl url(QString::fromStdString(std::string(address)), QUrl::StrictMode);
    const bool isSecure = m_Url.starts_with("wss:");
    const bool isAllowed = url.scheme() == "wss" || (url.scheme() == "ws" && !isSecure);
    if (!url.isValid() || url.host().isEmpty() || !isAllowed) {
        return nullptr;
    }
    // Replaces a path that the address came with, whereas Connect appends to its own.
    url.setPath("/" + QString::fromStdString(std::string(service)));
    return std::make_unique<SocketConnection>(url, m_TrustedCertificateFile);
}

void SocketTransport::Wait() {
    QTimer wakeUp;
    // WaitForMoreEvents blocks until some event comes; the timer makes sure of one.
    wakeUp.start(kWaitSlice);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace net
