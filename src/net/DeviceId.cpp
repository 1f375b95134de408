#include "net/DeviceId.h"

#include "net/Secrets.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <stdexcept>

namespace net {
namespace {

constexpr qsizetype kSecretLength = 64;
constexpr const char* kKeyFile = "device-id";
/// Holds a hash of the key that last logged in, never the key.
constexpr const char* kLoginFile = "device-id.login";

QString PathOf(const std::filesystem::path& dataDirectory, const char* name) {
    return QString::fromStdString((dataDirectory / name).string());
}

std::optional<QByteArray> ReadLogin(const std::filesystem::path& dataDirectory) {
    QFile file(PathOf(dataDirectory, kLoginFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().trimmed();
}

/// `problem` ends with the remedy that keeps the player, as "Put it back".
std::runtime_error LostAccount(const std::string& problem, const std::filesystem::path& dataDirectory) {
    return std::runtime_error(problem + " to play on as before; nothing in " + dataDirectory.string() +
                              " has been changed. To start a new player instead, delete " +
                              (dataDirectory / kLoginFile).string() + ".");
}

/// Whether the key's player would meet an empty save, as after a disk that filled up or a copy that went wrong.
bool IsSaveEmptied(const std::filesystem::path& dataDirectory) {
    std::error_code missing;
    return std::filesystem::file_size(dataDirectory / kEmbeddedSaveFile, missing) == 0 && !missing;
}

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
    QFile file(PathOf(dataDirectory, kKeyFile));
    const std::optional<QByteArray> login = ReadLogin(dataDirectory);
    if (!file.exists()) {
        if (login)
            throw LostAccount("The account key " + file.fileName().toStdString() + " is missing. Put it back",
                              dataDirectory);
        std::error_code reportedByTheWrite;
        std::filesystem::create_directories(dataDirectory, reportedByTheWrite);
        CreateSecret(file.fileName());
    }
    const QByteArray secret = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    if (secret.size() != kSecretLength) {
        throw std::runtime_error("The account key " + file.fileName().toStdString() +
                                 " is damaged or unreadable. It has been left as it is");
    }
    if (login && *login != QByteArray::fromStdString(HashSecret(secret.toStdString())))
        throw LostAccount("The account key " + file.fileName().toStdString() +
                              " is not the one that this player logged in with. Put theirs back",
                          dataDirectory);
    if (login && IsSaveEmptied(dataDirectory))
        throw LostAccount("The save file " + (dataDirectory / kEmbeddedSaveFile).string() +
                              " is empty. Put a copy of it back",
                          dataDirectory);
    // The host alone, so that a server keeps its players when it changes its port or turns TLS on.
    const QString host = QUrl(QString::fromStdString(std::string(serverUrl))).host();
    return HashSecret(secret.toStdString() + host.toStdString());
}

void RememberLogin(const std::filesystem::path& dataDirectory) {
    QFile key(PathOf(dataDirectory, kKeyFile));
    const QByteArray secret = key.open(QIODevice::ReadOnly) ? key.readAll().trimmed() : QByteArray();
    const QByteArray hash = QByteArray::fromStdString(HashSecret(secret.toStdString()));
    if (secret.size() != kSecretLength || ReadLogin(dataDirectory) == hash)
        return;
    // Nothing is lost when this fails: the loss of the key would go unexplained, as before.
    QSaveFile file(PathOf(dataDirectory, kLoginFile));
    if (file.open(QIODevice::WriteOnly) && file.write(hash) == hash.size())
        file.commit();
}

} // namespace net
