#pragma once

#include "server/host/Server.h"

namespace server {

struct ListenSettings {
    std::string Host = "127.0.0.1";
    int Port = 0; ///< 0 picks a free one.
    /// PEM files. With both, clients must connect with wss://.
    std::string TlsCertificateFile;
    std::string TlsKeyFile;
    /// Whether clients on this machine count against the bounds on each address, as when testing them.
    bool IsLoopbackBounded = false;
};

/// Carries WebSocket connections to a Server; the URL's path names the service. It needs its thread's event loop.
class SocketListener {
public:
    /// Throws when the address cannot be bound or the TLS files cannot be read.
    SocketListener(Server& server, const ListenSettings& settings);
    ~SocketListener();

    /// As a client would write it, with the port that was really bound.
    std::string GetUrl() const;

private:
    class Sockets;

    std::shared_ptr<Sockets> m_Sockets;
};

} // namespace server
