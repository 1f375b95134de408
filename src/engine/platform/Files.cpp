/*
 * Locates the game's folders, reads files whole and replaces them through a draft. WriteAtomically
 * fills and syncs the draft before renaming it over the target, so the target's name refers to
 * either the old contents or the complete new ones.
 */
#include "engine/platform/Files.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool WriteAndSync(const fs::path& file, std::string_view contents) {
    // The mode applies only when the file is created; a draft left by an earlier run is emptied
    // and reused.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written <= 0)
            break;
        // One write may take only part: if 4 of 10 bytes go out, the next pass offers the
        // remaining 6.
        contents.remove_prefix(written);
    }
    const bool isOnDisk = contents.empty() && ::fsync(descriptor) == 0;
    // close comes first in the condition so that the descriptor is released even after a failed
    // write.
    return ::close(descriptor) == 0 && isOnDisk;
}

} // namespace

const fs::path& Files::AssetRoot() {
    // A program at /opt/game/bin/program gives /opt/game/share/hexbound.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/hexbound";
    return root;
}

fs::path Files::DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "hexbound";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/hexbound";
}

std::optional<std::string> Files::Read(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

bool Files::WriteAtomically(const fs::path& file, std::string_view contents) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The draft lies beside the target because rename can't cross file systems.
    const fs::path draft = file.string() + ".new";
    if (WriteAndSync(draft, contents) && ::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

Files::TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "hexbound-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so afterwards `pattern` is the real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("can't make a temporary folder like " + pattern);
    m_Path = pattern;
}

Files::TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code doesn't throw on file system errors, which would end the
    // program if it left a destructor.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}
