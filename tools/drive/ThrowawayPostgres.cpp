/*
 * Sets up a PostgreSQL cluster in a temporary folder with initdb and runs it with pg_ctl, both
 * through Cluster::Run. Folder and port last as long as the object, so Stop and Start can
 * alternate and Url stays the same. The destructor stops the server before the folder is removed.
 */
#include "drive/ThrowawayPostgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <pwd.h>
#include <unistd.h>

namespace {

QString FindPrograms() {
    const QDir versions("/usr/lib/postgresql");
    // Sorted by name, so with 15 and 16 installed the last is 16 and the result is
    // /usr/lib/postgresql/16/bin/.
    const QStringList installed = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (installed.isEmpty())
        throw std::runtime_error("PostgreSQL is not installed; ./check installs it");
    return versions.filePath(installed.last() + "/bin/");
}

quint16 FindFreePort() {
    QTcpServer probe;
    // No port is given, so the system picks one, which is released when the probe goes out of
    // scope.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

/// The data folder and the user that the server runs as.
struct ThrowawayPostgres::Cluster {
    QTemporaryDir Folder;
    quint16 Port = FindFreePort();
    // PostgreSQL refuses to run as root.
    const passwd* Owner = getuid() == 0 ? getpwnam("nobody") : nullptr;

    bool Run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setWorkingDirectory(Folder.path());
        process.setStandardOutputFile(QProcess::nullDevice());
        if (Owner) {
            // Runs in the child only, before the program starts. The group has to change first, as
            // the user nobody may no longer change it.
            process.setChildProcessModifier([user = Owner->pw_uid, group = Owner->pw_gid] {
                if (setgid(group) != 0 || setuid(user) != 0)
                    _exit(1);
            });
        }
        process.start(FindPrograms() + program, QStringList{"-D", Folder.filePath("data")} + arguments);
        return process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
};

ThrowawayPostgres::ThrowawayPostgres() : m_Cluster(std::make_unique<Cluster>()) {
    const passwd* owner = m_Cluster->Owner;
    // The folder belongs to root when root made it, and nobody could not create the data folder in
    // it.
    const bool isOwned = !owner || chown(qPrintable(m_Cluster->Folder.path()), owner->pw_uid, owner->pw_gid) == 0;
    if (!isOwned || !m_Cluster->Run("initdb", {"--no-sync", "--auth=trust", "--username=hexbound", "--encoding=UTF8",
                                               "--no-locale"}))
        throw std::runtime_error("initdb failed");
    Start();
}

ThrowawayPostgres::~ThrowawayPostgres() {
    Stop();
}

std::string ThrowawayPostgres::Url() const {
    return "postgres://hexbound@127.0.0.1:" + std::to_string(m_Cluster->Port) + "/postgres";
}

long ThrowawayPostgres::ProcessId() const {
    QFile file(m_Cluster->Folder.filePath("data/postmaster.pid"));
    // Its first line is the process id.
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLong() : 0;
}

void ThrowawayPostgres::Start() {
    const QString options = QString("-h 127.0.0.1 -p %1 -k ''").arg(m_Cluster->Port);
    // With --wait this returns once the server takes connections, so a client can connect at once.
    if (!m_Cluster->Run("pg_ctl", {"start", "--wait", "--log", m_Cluster->Folder.filePath("log"), "-o", options}))
        throw std::runtime_error("PostgreSQL did not start");
}

void ThrowawayPostgres::Stop() {
    // The result is not looked at, so the destructor may run this after a test has already stopped
    // the server.
    m_Cluster->Run("pg_ctl", {"stop", "--mode=immediate"});
}
