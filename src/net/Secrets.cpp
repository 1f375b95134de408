/*
 * Both functions return 64 lower-case hexadecimal characters, the length that DeviceId.cpp checks
 * a stored key against.
 */
#include "net/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>

namespace net {

std::string NewSecret() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // 8 words of 4 bytes are 32 bytes, at two characters each.
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex().toStdString();
}

std::string HashSecret(std::string_view secret) {
    const QByteArrayView bytes(secret.data(), static_cast<qsizetype>(secret.size()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace net
