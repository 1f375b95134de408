#pragma once

#include <QAbstractSocket>
#include <QWebSocket>

namespace net {

/// Has a connected socket send each message at once. By default a small one waits some 40 ms for the one before it to
/// be acknowledged, and a cast is several in a row.
inline void SendWithoutDelay(QWebSocket& socket) {
    if (auto* carrier = socket.findChild<QAbstractSocket*>()) {
        carrier->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
}

} // namespace net
