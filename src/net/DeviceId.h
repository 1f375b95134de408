#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace net {

/// The file of the server that runs inside the game, in the same data directory.
inline constexpr const char* kEmbeddedSaveFile = "save.sqlite";

/// The secret that this installation logs in with, made on first use and kept in the data directory.
/// Each server gets a different one, so that no operator learns a player's key to another server.
/// Throws std::runtime_error, with a message for the player, when the file is damaged or cannot be written, and
/// when a key that has logged in is missing or has been replaced, or its embedded save is empty: a new player would
/// then start without a word, and the old one would seem lost.
std::string LoadDeviceId(const std::filesystem::path& dataDirectory, std::string_view serverUrl);

/// Notes, beside the key, that it has logged in; from then on its loss is reported rather than mended by a new key.
void RememberLogin(const std::filesystem::path& dataDirectory);

} // namespace net
