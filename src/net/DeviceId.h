#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace net {

/// The secret that this installation logs in with, made on first use and kept in the data directory.
/// Each server gets a different one, so that no operator learns a player's key to another server.
/// Throws std::runtime_error, with a message for the player, when the file is damaged or cannot be written.
std::string LoadDeviceId(const std::filesystem::path& dataDirectory, std::string_view serverUrl);

} // namespace net
