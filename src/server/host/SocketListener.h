#pragma once

#include "server/host/Server.h"

namespace server {

class Admission;

struct ListenSettings {
    std::string Host = "127.0.0.1";
    int Port = 0; ///< 0 picks a free one.
    /// PEM files. With both, clients must connect with wss://.
    std::string TlsCertificateFile;
    std::string TlsKeyFile;
    /// Whether clients on this machine count against the bounds on each address, as when testing them.
    bool IsLoopbackBounded = false;
};

/// Carries WebSocket connections to a Server, on threads of its own; the URL's path names the service.
class SocketListener {
public:
    /// Throws when the address cannot be bound or the TLS files cannot be read.
    SocketListener(Server& server, const ListenSettings& settings);
    ~SocketListener();

    /// As a client would write it, with the port that was really bound.
    std::string GetUrl() const;

private:
    class Sockets;
    struct Carrier;

    std::unique_ptr<Admission> m_Admission;
    std::vector<std::unique_ptr<Carrier>> m_Carriers;
    std::string m_Url;
};

} // namespace server
