#pragma once

#include <QHostAddress>
#include <QString>
#include <mutex>
#include <unordered_map>

namespace server {

/// Counts the open connections, in all and from each address, and turns away those beyond the bounds.
/// Every method may be called from any thread.
class Admission {
public:
    /// Clients on this machine count against the bound on each address only if `isLoopbackBounded`.
    Admission(size_t maxConnections, size_t maxPerAddress, bool isLoopbackBounded = false)
        : m_MaxConnections(maxConnections), m_MaxPerAddress(maxPerAddress), m_IsLoopbackBounded(isLoopbackBounded) {}

    /// Empty when the connection may stay, and then Leave must follow; otherwise the reason to give it.
    QString Admit(const QHostAddress& peer);
    void Leave(const QHostAddress& peer);

    /// IPv6 hands a whole /64 to one customer, so that is what counts as one address there, for connections and for
    /// the accounts made from it alike.
    static QString GetKey(const QHostAddress& peer);

private:
    bool IsCounted(const QHostAddress& peer) const { return m_IsLoopbackBounded || !peer.isLoopback(); }

    const size_t m_MaxConnections;
    const size_t m_MaxPerAddress;
    const bool m_IsLoopbackBounded;
    std::mutex m_Mutex;
    size_t m_Open = 0;
    std::unordered_map<QString, size_t> m_OpenByAddress;
};

} // namespace server
