#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the game's files are, and safe ways to read and write them.
namespace Files {

/// Holds art/, audio/, content/, fonts/, glyphs/ and qml/: ../share/hexbound, seen from the program.
const std::filesystem::path& AssetRoot();
/// The user's folder for this game's data, after the XDG convention.
std::filesystem::path DefaultDataFolder();

std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces `file` in one step, so that a crash or a full disk leaves the old contents. Only the user can read it.
bool WriteAtomically(const std::filesystem::path& file, std::string_view contents);

/// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace Files
