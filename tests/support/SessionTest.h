#pragma once

#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace server {
class Context;
class EmbeddedServer;
} // namespace server

/// tests/accounts/veteran.json: a player who has unlocked most of the game.
std::filesystem::path VeteranFile();
nlohmann::json VeteranAccount();

/// Adds a real login on the embedded server to `GameTest` or `ScreenTest`.
template <typename Base>
class WithSession : public Base {
protected:
    using AddManagersTo = std::function<void(SceneObject& root)>;

    /// Creates the session's managers and then the given ones, which outlive a later `LoadScene`, and steps until the
    /// login is done. `account` is a player in the form of the files in tests/accounts.
    void LogIn(AddManagersTo addManagers = {}, const nlohmann::json& account = nlohmann::json::object());
    void LogInWithAllManagers(const nlohmann::json& account = VeteranAccount());
    /// Saves, ends the run, and logs the same player in with the same managers.
    void Relaunch();
    /// The same, without the saving that quitting does.
    void RelaunchAfterAKill();

    /// Sends the batched records and every waiting call, and steps until they have been answered.
    void SaveEverything();
    /// What the server holds after `SaveEverything`, in the form of an account: `Stored()["Currencies"]["SC"]`.
    nlohmann::json Stored();
    /// Runs `work` in a transaction of the server.
    void OnServer(const std::function<void(server::Context&)>& work);

private:
    void Begin(const nlohmann::json& account);

    AddManagersTo m_BuildRoot;
    std::weak_ptr<server::EmbeddedServer> m_Server;
};

using SessionTest = WithSession<GameTest>;
using SessionScreenTest = WithSession<ScreenTest>;
