#pragma once

#include "net/Transport.h"

namespace net {

/// Reaches a dedicated server at a ws:// or wss:// address; each service is a path under it.
/// Its connections belong to the thread that made them, which must run an event loop or call Wait.
class SocketTransport final : public Transport {
public:
    /// Throws std::invalid_argument for any other address. A PEM file names one more certificate to trust.
    explicit SocketTransport(std::string url, std::string trustedCertificateFile = {});

    std::unique_ptr<Connection> Connect(std::string_view service) override;
    /// Nothing for a ws:// address when this one is wss://, as the token would then cross the network in the clear.
    std::unique_ptr<Connection> ConnectTo(std::string_view address, std::string_view service) override;
    void Wait() override;

private:
    std::string m_Url;
    std::string m_TrustedCertificateFile;
};

} // namespace net
