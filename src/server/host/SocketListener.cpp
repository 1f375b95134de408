#include "server/host/SocketListener.h"

#include "net/Wire.h"
#include "server/host/Admission.h"
#include "server/host/EpollDispatcher.h"
#include "server/host/MaskedFrames.h"
#include "server/host/RateLimit.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>
#include <arpa/inet.h>
#include <cstring>
#include <future>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

constexpr size_t kMaxConnections = 10000;
constexpr size_t kMaxConnectionsPerAddress = 256;
constexpr int kMaxHandshakes = 1024;
/// Connections that the system holds while the threads are busy; far more than it keeps by default, so that a crowd
/// that arrives at once is not left to try again a second later.
constexpr int kBacklog = 4096;
/// Each thread carries its share of the sockets, and its event loop looks at only that many.
constexpr int kSocketThreads = 8;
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

std::string DescribeError(const std::string& what) {
    return "Cannot listen: " + what + ": " + std::strerror(errno);
}

/// A listening TCP socket. Every thread's server takes a copy of it, and whichever is free accepts the next client.
int OpenListeningSocket(const QHostAddress& host, quint16 port) {
    sockaddr_storage address{};
    socklen_t length = 0;
    if (host.protocol() == QAbstractSocket::IPv6Protocol) {
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
        ipv6.sin6_family = AF_INET6;
        ipv6.sin6_port = htons(port);
        const Q_IPV6ADDR bytes = host.toIPv6Address();
        std::memcpy(&ipv6.sin6_addr, bytes.c, sizeof bytes.c);
        length = sizeof ipv6;
    } else {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
        ipv4.sin_family = AF_INET;
        ipv4.sin_port = htons(port);
        ipv4.sin_addr.s_addr = htonl(host.toIPv4Address());
        length = sizeof ipv4;
    }
    const int descriptor = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        throw std::runtime_error(DescribeError("socket"));
    }
    const int isOn = 1;
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
    // Inherited by every connection. Without it a small message waits some 40 ms for the one before it to be
    // acknowledged, and a cast in a duel is several in a row.
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(descriptor, kBacklog) != 0) {
        const std::string error = DescribeError(host.toString().toStdString() + ":" + std::to_string(port));
        ::close(descriptor);
        throw std::runtime_error(error);
    }
    return descriptor;
}

} // namespace

/// The open sockets of one thread. Only that thread touches them; the others reach them through HandOver.
class SocketListener::Sockets : public std::enable_shared_from_this<Sockets> {
public:
    Sockets(Server& server, Admission& admission) : m_Server(server), m_Admission(admission) {}

    /// On the thread that the sockets belong to.
    void Listen(int listeningSocket, const std::optional<QSslConfiguration>& tls, bool isLoopbackBounded) {
        m_IsLoopbackBounded = isLoopbackBounded;
        m_Listener = std::make_unique<QWebSocketServer>("hexbound", tls ? QWebSocketServer::SecureMode
                                                                        : QWebSocketServer::NonSecureMode);
        if (tls) {
            m_Listener->setSslConfiguration(*tls);
        }
        m_Listener->setMaxPendingConnections(kMaxHandshakes);
        auto* frames = new MaskedFrames(*m_Listener, tls);
        if (!frames->setSocketDescriptor(::dup(listeningSocket))) {
            throw std::runtime_error("Cannot listen: " + frames->errorString().toStdString());
        }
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

private:
    using ClientId = std::uint64_t;

    struct Client {
        QWebSocket* Socket; ///< A child of the listener.
        PeerRef Peer;
        QHostAddress Address;
        bool IsAdmitted = false;
        RateLimit Limit{kMessagesPerSecond, kMessageBurst};
        bool HasSpoken = true;
    };

    class SocketPeer final : public Peer {
    public:
        SocketPeer(std::shared_ptr<Sockets> sockets, ClientId id, std::string address)
            : m_Sockets(std::move(sockets)), m_Id(id), m_Address(std::move(address)) {}

        std::string Address() const override { return m_Address; }

        void Send(std::string message) override { m_Sockets->HandOver(m_Id, QByteArray::fromStdString(message)); }
        void Close() override { m_Sockets->HandOver(m_Id, std::nullopt); }

    private:
        std::shared_ptr<Sockets> m_Sockets;
        ClientId m_Id;
        std::string m_Address;
    };

    /// A message for a client from another thread, or none to close its connection.
    struct HandedOver {
        ClientId Id;
        std::optional<QByteArray> Message;
    };

    /// From any thread, in order. One event takes all that is handed over before the sockets' thread comes to it,
    /// rather than an event and a wake each.
    void HandOver(ClientId id, std::optional<QByteArray> message) {
        const std::scoped_lock lock(m_ListenerMutex);
        if (!m_Listener) {
            return;
        }
        m_Outbox.push_back({id, std::move(message)});
        if (m_Outbox.size() == 1) {
            QMetaObject::invokeMethod(
                m_Listener.get(), [this] { SendHandedOver(); }, Qt::QueuedConnection);
        }
    }

    void SendHandedOver() {
        std::vector<HandedOver> handedOver;
        {
            const std::scoped_lock lock(m_ListenerMutex);
            handedOver.swap(m_Outbox);
        }
        // Each client is looked up again: a socket that closes along the way drops its client at once.
        for (const auto& [id, message] : handedOver) {
            const auto client = m_Clients.find(id);
            if (client == m_Clients.end()) {
                continue;
            }
            QWebSocket& socket = *client->second.Socket;
            if (!message) {
                socket.close();
                continue;
            }
            socket.sendBinaryMessage(*message);
            // Or it would wait for the event loop's next look at every socket.
            socket.flush();
            if (socket.bytesToWrite() > kMaxUnsentBytes) {
                socket.abort();
            }
        }
    }

    void Accept(QWebSocket* socket) {
        const ClientId id = ++m_LastId;
        const QHostAddress from = socket->peerAddress();
        const bool isCounted = m_IsLoopbackBounded || !from.isLoopback();
        const PeerRef peer = std::make_shared<SocketPeer>(shared_from_this(), id,
                                                          isCounted ? Admission::GetKey(from).toStdString() : "");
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
        Client& client = m_Clients.at(id);
        client.Address = socket->peerAddress();
        if (const QString refusal = m_Admission.Admit(client.Address); !refusal.isEmpty()) {
            Drop(id, refusal);
            return;
        }
        client.IsAdmitted = true;
        if (!m_Server.Open(service, peer)) {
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
        if (client.IsAdmitted) {
            m_Admission.Leave(client.Address);
        }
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
    Admission& m_Admission;
    /// Guards the listener while another thread hands over, and the outbox.
    std::mutex m_ListenerMutex;
    std::unique_ptr<QWebSocketServer> m_Listener;
    std::vector<HandedOver> m_Outbox;
    std::map<ClientId, Client> m_Clients;
    ClientId m_LastId = 0;
    bool m_IsLoopbackBounded = false;
};

/// A thread with an event loop, and the sockets that it carries. They are made, and closed, on the thread itself, which
/// hands over nothing else but through the sockets' own posts.
struct SocketListener::Carrier {
    std::shared_ptr<Sockets> Carried;
    std::unique_ptr<QThread> Thread;

    /// Throws what listening throws.
    Carrier(Server& server, Admission& admission, int listeningSocket, const std::optional<QSslConfiguration>& tls,
            bool isLoopbackBounded)
        : Carried(std::make_shared<Sockets>(server, admission)) {
        std::promise<void> isListening;
        std::future<void> listened = isListening.get_future();
        Thread.reset(QThread::create([this, listeningSocket, tls, isLoopbackBounded, &isListening] {
            try {
                Carried->Listen(listeningSocket, tls, isLoopbackBounded);
                isListening.set_value();
            } catch (...) {
                isListening.set_exception(std::current_exception());
                return;
            }
            QEventLoop loop;
            loop.exec();
            Carried->Stop();
        }));
        Thread->setObjectName("sockets");
        Thread->setEventDispatcher(new EpollDispatcher);
        Thread->start();
        try {
            listened.get();
        } catch (...) {
            Thread->wait();
            throw;
        }
    }

    ~Carrier() {
        Thread->quit();
        Thread->wait();
    }
};

SocketListener::SocketListener(Server& server, const ListenSettings& settings)
    : m_Admission(std::make_unique<Admission>(kMaxConnections, kMaxConnectionsPerAddress, settings.IsLoopbackBounded)) {
    const std::optional<QSslConfiguration> tls =
        GetMode(settings) == QWebSocketServer::SecureMode ? std::optional(LoadTls(settings)) : std::nullopt;
    const QHostAddress host = ParseHost(settings.Host);
    const int listening = OpenListeningSocket(host, static_cast<quint16>(settings.Port));
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &length);
    const quint16 port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                           : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    QUrl url;
    url.setScheme(tls ? "wss" : "ws");
    url.setHost(host.toString());
    url.setPort(port);
    m_Url = url.toString().toStdString();
    try {
        for (int i = 0; i < kSocketThreads; ++i) {
            m_Carriers.push_back(
                std::make_unique<Carrier>(server, *m_Admission, listening, tls, settings.IsLoopbackBounded));
        }
    } catch (...) {
        m_Carriers.clear();
        ::close(listening);
        throw;
    }
    // Each thread's server has a copy of its own.
    ::close(listening);
}

SocketListener::~SocketListener() = default;

std::string SocketListener::GetUrl() const {
    return m_Url;
}

} // namespace server
