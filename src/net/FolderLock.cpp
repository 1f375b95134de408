#include "net/FolderLock.h"

#include <QLockFile>
#include <stdexcept>

namespace net {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code reportedByTheLock;
    std::filesystem::create_directories(folder, reportedByTheLock);
    m_Lock = std::make_unique<QLockFile>(QString::fromStdString((folder / "data.lock").string()));
    m_Lock->setStaleLockTime(0);
    if (!m_Lock->tryLock()) {
        throw std::runtime_error(m_Lock->error() == QLockFile::LockFailedError
                                     ? "Another copy of the game is using " + folder.string() + ". Close it first."
                                     : "The data folder " + folder.string() + " cannot be written to");
    }
}

FolderLock::~FolderLock() = default;

} // namespace net
