#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>

struct LaunchOptions;

namespace server {
class EmbeddedServer;
}

/// Starts the game's own server before the window is made, as it takes longer to start, so that it is up by the login.
/// It does not open the save: `ConnectBackend` does, once it knows that the login would go on to it. Null for
/// `--server`.
std::shared_ptr<server::EmbeddedServer> StartServerAhead(const LaunchOptions& options);

/// Gives the running engine its server: the one at `--server`, or else one of its own, `started` when it was started
/// ahead. It keeps the data folder first, so that a copy of the game that is turned away from it reads and writes
/// nothing there.
void ConnectBackend(const LaunchOptions& options, std::shared_ptr<server::EmbeddedServer> started = nullptr);

/// A server that keeps its save in the running engine's data folder, and shares its clock and its seed.
std::shared_ptr<server::EmbeddedServer> StartEmbeddedServer();

/// Makes this device's player from a description (see tests/accounts), unless the device has one already.
void PrepareDeviceAccount(server::EmbeddedServer& embedded, const nlohmann::json& description);

/// Stores the "Preferences" of an account file on this device.
void SetPreferences(const nlohmann::json& preferences);
