#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QProcess;

/// A real hexbound-server on a free loopback port, which it keeps when it is started again. It ends with this object.
class ServerProcess {
public:
    /// With the options of hexbound-server that are given, apart from where it listens and its database.
    explicit ServerProcess(std::string database, std::vector<std::string> options = {});
    ~ServerProcess();

    /// Returns once it is listening; throws with its output when it does not.
    void Start();
    /// As by kill -9.
    void Kill();

    const std::string& Url() const { return m_Url; }
    /// The running server's process id.
    long ProcessId() const;
    /// All that it has logged so far.
    const std::string& ReadLog();

private:
    std::string m_Database;
    std::vector<std::string> m_Options;
    std::string m_Url = "ws://127.0.0.1:0";
    std::string m_Log;
    std::unique_ptr<QProcess> m_Process;
};

/// A copy of the installed content in `folder`, in which `file` has its first `text` replaced; for a server to start
/// on. Throws when the file holds no such text.
std::filesystem::path CopyContent(const std::filesystem::path& folder, const std::string& file, std::string_view text,
                                  std::string_view replacement);

/// One of the project's programs, which are all in one folder.
std::string ProgramPath(std::string_view name);
