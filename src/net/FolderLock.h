#pragma once

#include <filesystem>
#include <memory>

namespace net {

class HeldFile;

/// Keeps other copies of the game out of a data folder for as long as it lives. Copies that shared one would log each
/// other out and overwrite each other's outbox. A copy that has died without letting go no longer counts.
class FolderLock {
public:
    /// Throws std::runtime_error, with a message for the player, when another copy holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

private:
    std::unique_ptr<HeldFile> m_Lock;
};

} // namespace net
