/*
 * Runs hexbound-server as a child process and learns its address from its log. The first Start
 * asks for port 0, which lets the system choose, and stores the announced address in m_Url; a
 * later Start passes that same address again. ReadLog gathers the output in m_Log, across restarts
 * too.
 */
#include "drive/ServerProcess.h"

#include "drive/DrivenGame.h"
#include "engine/platform/Files.h"
#include "server/frame/Settings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

std::string ProgramPath(std::string_view name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

ServerProcess::ServerProcess(std::string database, std::vector<std::string> options)
    : m_Database(std::move(database)), m_Options(std::move(options)) {
    EnsureApplication();
    m_Process = std::make_unique<QProcess>();
    m_Process->setProcessChannelMode(QProcess::MergedChannels);
    Start();
}

ServerProcess::~ServerProcess() {
    m_Process->terminate();
    m_Process->waitForFinished();
}

void ServerProcess::Start() {
    // The log still holds the announcements of earlier starts, so only what comes after this
    // length is searched.
    const size_t logged = ReadLog().size();
    QStringList arguments{"--listen", QUrl(QString::fromStdString(m_Url)).authority(), "--database",
                          QString::fromStdString(m_Database)};
    for (const std::string& option : m_Options)
        arguments << QString::fromStdString(option);
    m_Process->start(QString::fromStdString(ProgramPath("hexbound-server")), arguments);
    // The newline is part of the pattern, so an address that has only half arrived does not match.
    const QRegularExpression listening("listening on (\\S+)\n");
    // Ends without a match when the process exits or stays silent for Qt's default wait, and Start
    // then throws.
    while (m_Process->waitForReadyRead()) {
        if (const auto match = listening.match(QString::fromStdString(ReadLog().substr(logged))); match.hasMatch()) {
            m_Url = match.captured(1).toStdString();
            return;
        }
    }
    throw std::runtime_error("hexbound-server did not start: " + m_Process->errorString().toStdString() + "\n" +
                             ReadLog());
}

long ServerProcess::ProcessId() const {
    return static_cast<long>(m_Process->processId());
}

void ServerProcess::Kill() {
    m_Process->kill();
    // The old process must be gone before Start can use the same QProcess and port again.
    m_Process->waitForFinished();
}

const std::string& ServerProcess::ReadLog() {
    // Not open before the first start, when Start already asks for the log's length.
    if (m_Process->isOpen())
        m_Log += m_Process->readAll().toStdString();
    return m_Log;
}

std::filesystem::path CopyContent(const std::filesystem::path& folder, const std::string& file, std::string_view text,
                                  std::string_view replacement) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(server::GetDefaultContentDirectory(), content, std::filesystem::copy_options::recursive);
    std::string contents = Files::Read(content / file).value_or("");
    const size_t at = contents.find(text);
    if (at == std::string::npos)
        throw std::invalid_argument(fmt::format("{} does not hold {}", file, text));
    if (!Files::WriteAtomically(content / file, contents.replace(at, text.size(), replacement)))
        throw std::runtime_error(fmt::format("{} cannot be written", file));
    return content;
}
