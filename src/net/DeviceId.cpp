#include "net/DeviceId.h"

#include "net/Secrets.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <stdexcept>

namespace net {
namespace {

constexpr qsizetype kSecretLength = 64;

void CreateSecret(const QString& path) {
    QSaveFile file(path);
    const bool isSaved = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(QByteArray::fromStdString(NewSecret())) == kSecretLength && file.commit();
    if (!isSaved) {
        throw std::runtime_error("The account key " + path.toStdString() + " cannot be written");
    }
}

} // namespace

std::string LoadDeviceId(const std::filesystem::path& dataDirectory, std::string_view serverUrl) {
    QFile file(QString::fromStdString((dataDirectory / "device-id").string()));
    if (!file.exists()) {
        std::error_code reportedByTheWrite;
        std::filesystem::create_directories(dataDirectory, reportedByTheWrite);
        CreateSecret(file.fileName());
    }
    const QByteArray secret = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    if (secret.size() != kSecretLength) {
        throw std::runtime_error("The account key " + file.fileName().toStdString() +
                                 " is damaged or unreadable. It has been left as it is");
    }
    // The host alone, so that a server keeps its players when it changes its port or turns TLS on.
    const QString host = QUrl(QString::fromStdString(std::string(serverUrl))).host();
    return HashSecret(secret.toStdString() + host.toStdString());
}

} // namespace net
