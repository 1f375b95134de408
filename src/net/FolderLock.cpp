/*
 * Makes the data folder if need be and takes a HeldFile lock in it; a refusal becomes an exception
 * with a message of its own for each cause.
 */
#include "net/FolderLock.h"

#include "net/HeldFile.h"

#include <stdexcept>

namespace net {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code reportedByTheLock;
    std::filesystem::create_directories(folder, reportedByTheLock);
    m_Lock = std::make_unique<HeldFile>(folder / "data.lock");
    if (m_Lock->Refused() != HeldFile::Refusal::None) {
        throw std::runtime_error(m_Lock->Refused() == HeldFile::Refusal::HeldElsewhere
                                     ? "Another copy of the game is using " + folder.string() + ". Close it first."
                                     : "The data folder " + folder.string() + " cannot be written to");
    }
}

// HeldFile must be complete here, which it is not in the header.
FolderLock::~FolderLock() = default;

} // namespace net
