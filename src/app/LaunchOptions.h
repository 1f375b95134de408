#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// What the command line asks of a run. The scenes read it as `AppState<LaunchOptions>()`.
struct LaunchOptions {
    std::filesystem::path DataFolder;
    /// Empty for the embedded server.
    std::string ServerUrl;
    /// The PEM file of a certificate to trust besides the system's, for a server that signed its own.
    std::filesystem::path TrustedCertificate;
    /// A prepared player that the embedded server starts with.
    std::filesystem::path AccountFile;
    uint64_t Seed = 0;
    int Width = 1280;
    int Height = 640;
    bool WantsHelp = false;
    /// The arguments that are not options.
    std::vector<std::string> Operands;

    /// Adds `arguments` to what is set. Throws `std::invalid_argument` with a line for the user.
    void Parse(const std::vector<std::string>& arguments);
};

namespace server {
class EmbeddedServer;
}

/// Starts the game in the running engine, from its first scene, on the server `started` ahead (see StartServerAhead)
/// when there is one.
void LaunchGame(const LaunchOptions& options, std::shared_ptr<server::EmbeddedServer> started = nullptr);
