#include "server/host/SocketListener.h"

#include "net/Wire.h"
#include "server/host/RateLimit.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace server {
namespace {

constexpr size_t kMaxConnections = 10000;
constexpr int kMaxHandshakes = 1024;
/// Up to this size an oversized request is answered with an error; beyond it the socket closes as "too much data".
constexpr quint64 kMaxFrameBytes = 2 * net::kMaxRequestBytes;
constexpr qint64 kMaxUnsentBytes = 16 * 1024 * 1024;
/// Far above what a game sends, even one that plays with no window. Every four kilobytes count as one more message.
constexpr double kMessagesPerSecond = 300;
constexpr double kMessageBurst = 1000;
constexpr double kBytesPerMessage = 4096;
constexpr std::chrono::seconds kPingInterval(30);

QByteArray ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read '" + path + "'");
    }
    return file.readAll();
}

QSslConfiguration LoadTls(const ListenSettings& settings) {
    const QList<QSslCertificate> chain = QSslCertificate::fromData(ReadFile(settings.TlsCertificateFile));
    const QByteArray pem = ReadFile(settings.TlsKeyFile);
    QSslKey key(pem, QSsl::Rsa);
    if (key.isNull()) {
        key = QSslKey(pem, QSsl::Ec);
    }
    if (chain.isEmpty() || key.isNull()) {
        throw std::runtime_error("The TLS certificate and key must be PEM files, and the key must have no passphrase");
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

QWebSocketServer::SslMode GetMode(const ListenSettings& settings) {
    const bool isPlain = settings.TlsCertificateFile.empty() && settings.TlsKeyFile.empty();
    return isPlain ? QWebSocketServer::NonSecureMode : QWebSocketServer::SecureMode;
}

QHostAddress ParseHost(const std::string& host) {
    const QHostAddress address =
        host == "localhost" ? QHostAddress::LocalHost : QHostAddress(QString::fromStdString(host));
    if (address.isNull()) {
        throw std::runtime_error("'" + host + "' is not an IP address");
    }
    return address;
}

} // namespace

/// The open sockets. Only the listener's thread touches them; the server's thread reaches them through Post.
class SocketListener::Sockets : public std::enable_shared_from_this<Sockets> {
public:
    explicit Sockets(Server& server) : m_Server(server) {}

    void Listen(const ListenSettings& settings) {
        m_IsLoopbackBounded = settings.IsLoopbackBounded;
        m_Listener = std::make_unique<QWebSocketServer>("hexbound", GetMode(settings));
        if (GetMode(settings) == QWebSocketServer::SecureMode) {
            m_Listener->setSslConfiguration(LoadTls(settings));
        }
        m_Listener->setMaxPendingConnections(kMaxHandshakes);
        if (!m_Listener->listen(ParseHost(settings.Host), static_cast<quint16>(settings.Port))) {
            throw std::runtime_error("Cannot listen: " + m_Listener->errorString().toStdString());
        }
        // Inherited by every connection. Without it a small message waits some 40 ms for the one before it to be
        // acknowledged, and a cast in a duel is several in a row.
        const int isOn = 1;
        ::setsockopt(static_cast<int>(m_Listener->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
        QObject::connect(m_Listener.get(), &QWebSocketServer::newConnection, [this] {
            while (QWebSocket* socket = m_Listener->nextPendingConnection()) {
                Accept(socket);
            }
        });
        auto* pings = new QTimer(m_Listener.get());
        QObject::connect(pings, &QTimer::timeout, [this] { DropSilentClients(); });
        pings->start(kPingInterval);
    }

    void Stop() {
        while (!m_Clients.empty()) {
            Drop(m_Clients.begin()->first);
        }
        const std::scoped_lock lock(m_ListenerMutex);
        m_Listener.reset();
    }

    std::string GetUrl() const { return m_Listener->serverUrl().toString().toStdString(); }

private:
    using ClientId = std::uint64_t;

    struct Client {
        QWebSocket* Socket; ///< A child of the listener.
        PeerRef Peer;
        RateLimit Limit{kMessagesPerSecond, kMessageBurst};
        bool HasSpoken = true;
    };

    class SocketPeer final : public Peer {
    public:
        SocketPeer(std::shared_ptr<Sockets> sockets, ClientId id, std::string address)
            : m_Sockets(std::move(sockets)), m_Id(id), m_Address(std::move(address)) {}

        std::string Address() const override { return m_Address; }

        void Send(std::string message) override {
            m_Sockets->Post(m_Id, [bytes = QByteArray::fromStdString(message)](QWebSocket& socket) {
                socket.sendBinaryMessage(bytes);
                // Or it would wait for the event loop's next look at every socket.
                socket.flush();
                if (socket.bytesToWrite() > kMaxUnsentBytes) {
                    socket.abort();
                }
            });
        }

        void Close() override {
            m_Sockets->Post(m_Id, [](QWebSocket& socket) { socket.close(); });
        }

    private:
        std::shared_ptr<Sockets> m_Sockets;
        ClientId m_Id;
        std::string m_Address;
    };

    void Post(ClientId id, std::function<void(QWebSocket&)> action) {
        const std::scoped_lock lock(m_ListenerMutex);
        if (!m_Listener) {
            return;
        }
        const auto runIfConnected = [this, id, action = std::move(action)] {
            if (const auto client = m_Clients.find(id); client != m_Clients.end()) {
                action(*client->second.Socket);
            }
        };
        QMetaObject::invokeMethod(m_Listener.get(), runIfConnected, Qt::QueuedConnection);
    }

    void Accept(QWebSocket* socket) {
        const ClientId id = ++m_LastId;
        const QHostAddress from = socket->peerAddress();
        const bool isCounted = m_IsLoopbackBounded || !from.isLoopback();
        const PeerRef peer =
            std::make_shared<SocketPeer>(shared_from_this(), id, isCounted ? from.toString().toStdString() : "");
        socket->setParent(m_Listener.get());
        socket->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
        m_Clients.emplace(id, Client{socket, peer});

        QObject::connect(socket, &QWebSocket::binaryMessageReceived, m_Listener.get(),
                         [this, id](const QByteArray& message) { Receive(id, message); });
        QObject::connect(socket, &QWebSocket::textMessageReceived, m_Listener.get(),
                         [this, id](const QString& message) { Receive(id, message.toUtf8()); });
        QObject::connect(socket, &QWebSocket::pong, m_Listener.get(),
                         [this, id] { m_Clients.at(id).HasSpoken = true; });
        QObject::connect(socket, &QWebSocket::disconnected, m_Listener.get(), [this, id] { Drop(id); });

        const std::string service = socket->requestUrl().path().section('/', -1).toStdString();
        if (m_Clients.size() > kMaxConnections) {
            Drop(id, "The server is full");
        } else if (!m_Server.Open(service, peer)) {
            Drop(id, "There is no such service");
        }
    }

    void Receive(ClientId id, const QByteArray& message) {
        Client& client = m_Clients.at(id);
        client.HasSpoken = true;
        if (client.Limit.TryTake(1 + static_cast<double>(message.size()) / kBytesPerMessage)) {
            m_Server.Deliver(client.Peer, message.toStdString());
        } else {
            Drop(id, "Too many messages");
        }
    }

    void Drop(ClientId id, const QString& reason = {}) {
        const Client client = m_Clients.extract(id).mapped();
        client.Socket->disconnect(m_Listener.get());
        m_Server.Close(client.Peer);
        client.Socket->close(reason.isEmpty() ? QWebSocketProtocol::CloseCodeGoingAway
                                              : QWebSocketProtocol::CloseCodePolicyViolated,
                             reason);
        client.Socket->deleteLater();
    }

    /// A phone that loses its signal never says goodbye.
    void DropSilentClients() {
        for (auto next = m_Clients.begin(); next != m_Clients.end();) {
            auto& [id, client] = *next++;
            if (std::exchange(client.HasSpoken, false)) {
                client.Socket->ping();
            } else {
                Drop(id);
            }
        }
    }

    Server& m_Server;
    std::mutex m_ListenerMutex;
    std::unique_ptr<QWebSocketServer> m_Listener;
    std::map<ClientId, Client> m_Clients;
    ClientId m_LastId = 0;
    bool m_IsLoopbackBounded = false;
};

SocketListener::SocketListener(Server& server, const ListenSettings& settings)
    : m_Sockets(std::make_shared<Sockets>(server)) {
    m_Sockets->Listen(settings);
}

SocketListener::~SocketListener() {
    m_Sockets->Stop();
}

std::string SocketListener::GetUrl() const {
    return m_Sockets->GetUrl();
}

} // namespace server
