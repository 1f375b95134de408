/*
 * Decides which server a run talks to and gets it ready: an embedded one on the data folder, or a
 * socket to a remote one. StartServerAhead may build the embedded server early. ConnectBackend
 * then claims the folder, takes that server over or builds one, opens the save if a login would
 * reach it, prepares an account if asked, and opens the link last. Both calls must see the same
 * options, as ServerUrl picks the branch in each.
 */
#include "app/BackendSetup.h"

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "net/DeviceId.h"
#include "net/SocketTransport.h"
#include "server/host/EmbeddedServer.h"
#include "server/player/Accounts.h"
#include "server/player/PreparedAccount.h"
#include "session/gateway/BackendLink.h"

namespace {

nlohmann::json ReadAccount(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::invalid_argument("can't read " + file.string());
    return nlohmann::json::parse(*text);
}

/// Whether the login would go on to the save. A copy turned away from the folder, a lost or replaced key and an emptied
/// save each stop it first, with the save left as it is, which opening it ahead would not.
bool CanLogIn(BackendLink& link) {
    // Only runtime_error counts as a refusal; any other exception goes on to the caller.
    try {
        (void)link.LoadDeviceId();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::shared_ptr<server::EmbeddedServer> StartServer(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    // If this fails, so does opening the save, which tells the player.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    return std::make_shared<server::EmbeddedServer>(server::Settings{.Database = dataFolder / net::kEmbeddedSaveFile,
                                                                     .ContentDirectory = Files::AssetRoot() / "content",
                                                                     .Clock = Time::UtcNow,
                                                                     .Seed = seed});
}

} // namespace

void SetPreferences(const nlohmann::json& preferences) {
    for (const auto& [key, value] : preferences.items()) {
        // The JSON type picks the setter: "on" is stored as a string, 1.0 as a float and 1 as an
        // int, so the way a number is written in the file decides its type.
        if (value.is_string())
            Prefs::SetString(key, value.get<std::string>());
        else if (value.is_number_float())
            Prefs::SetFloat(key, value);
        else
            Prefs::SetInt(key, value);
    }
}

std::shared_ptr<server::EmbeddedServer> StartServerAhead(const LaunchOptions& options) {
    return options.ServerUrl.empty() ? StartServer(options.DataFolder, options.Seed) : nullptr;
}

void ConnectBackend(const LaunchOptions& options, std::shared_ptr<server::EmbeddedServer> started) {
    BackendLink& link = BackendLink::Current();
    link.ClaimDataFolder();
    if (options.ServerUrl.empty()) {
        // Without a server started ahead, the new one takes its folder and seed from the running
        // engine, which must exist by now.
        const auto embedded = started ? std::move(started) : StartEmbeddedServer();
        if (CanLogIn(link))
            embedded->OpenAhead();
        // Comes before the link opens, so that the player exists when a login first arrives over
        // it.
        if (!options.AccountFile.empty() && link.HasDataFolder())
            PrepareDeviceAccount(*embedded, ReadAccount(options.AccountFile));
        link.Open(embedded);
    } else if (options.AccountFile.empty()) {
        link.Open(std::make_shared<net::SocketTransport>(options.ServerUrl, options.TrustedCertificate),
                  options.ServerUrl);
    } else {
        throw std::invalid_argument("--account prepares a player on the embedded server, so it can't go with --server");
    }
}

std::shared_ptr<server::EmbeddedServer> StartEmbeddedServer() {
    const EngineOptions& engine = Engine::Current().Options();
    return StartServer(engine.DataFolder, engine.Seed);
}

void PrepareDeviceAccount(server::EmbeddedServer& embedded, const nlohmann::json& description) {
    const std::string deviceId = net::LoadDeviceId(Engine::Current().Options().DataFolder, {});
    bool isFresh = false;
    embedded.GetServer().Transact([&](server::Context& context) {
        server::Accounts accounts(context);
        // Looked up and created in one transaction; a second run with the same file finds the
        // device's player and leaves it alone.
        isFresh = !accounts.Find(server::Credential::Device, deviceId);
        if (isFresh) {
            server::Player player = accounts.FindOrCreate(server::Credential::Device, deviceId);
            server::PrepareAccount(context, player, description);
        }
    });
    // The key is checked first, as operator[] on a const json must not be given a missing one.
    // Later runs have isFresh false, so settings changed since the first run survive them.
    if (isFresh && description.contains("Preferences"))
        SetPreferences(description["Preferences"]);
}
