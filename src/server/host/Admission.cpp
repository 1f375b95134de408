/*
 * Keeps one total of open connections and one count for each address, both under the same mutex. A
 * refused connection has been added to neither, so calling Leave for it would upset the counts.
 */
#include "server/host/Admission.h"

namespace server {

QString Admission::GetKey(const QHostAddress& peer) {
    bool isIpv4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&isIpv4);
    if (isIpv4) {
        return QHostAddress(ipv4).toString();
    }
    Q_IPV6ADDR prefix = peer.toIPv6Address();
    // Clears the last 8 of the 16 bytes, so all addresses that share the first 64 bits get one
    // key.
    std::fill(std::begin(prefix.c) + 8, std::end(prefix.c), 0);
    return QHostAddress(prefix).toString();
}

QString Admission::Admit(const QHostAddress& peer) {
    const std::scoped_lock lock(m_Mutex);
    if (m_Open >= m_MaxConnections) {
        return "The server is full";
    }
    // Whatever stands in front of the server on this machine brings everyone in from loopback.
    if (IsCounted(peer)) {
        size_t& fromAddress = m_OpenByAddress[GetKey(peer)];
        if (fromAddress >= m_MaxPerAddress) {
            return "Too many connections from one address";
        }
        ++fromAddress;
    }
    ++m_Open;
    return {};
}

void Admission::Leave(const QHostAddress& peer) {
    const std::scoped_lock lock(m_Mutex);
    --m_Open;
    if (IsCounted(peer)) {
        const auto found = m_OpenByAddress.find(GetKey(peer));
        // Erasing at zero keeps the map from growing with every address that ever connected.
        if (--found->second == 0) {
            m_OpenByAddress.erase(found);
        }
    }
}

} // namespace server
