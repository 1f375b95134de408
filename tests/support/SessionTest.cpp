/*
 * Plays a session against a server embedded in the test. A login method stores a function that
 * builds the managers, and `Begin` then starts the server, prepares the account, opens the link
 * and loads the managers, in that order. A relaunch restarts the engine and runs `Begin` again
 * with the stored function, so a login has to come first.
 */
#include "support/SessionTest.h"

#include "app/BackendSetup.h"
#include "app/scenes/SceneSets.h"
#include "engine/Engine.h"
#include "server/host/EmbeddedServer.h"
#include "server/player/PreparedAccount.h"
#include "session/SessionSetup.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerDataSaver.h"
#include "support/BoardTest.h"

std::filesystem::path VeteranFile() {
    // Resolves links first, so that the parent is that of the real content folder, beside which
    // the tests lie.
    return std::filesystem::canonical(Files::AssetRoot() / "content").parent_path() / "tests/accounts/veteran.json";
}

nlohmann::json VeteranAccount() {
    return nlohmann::json::parse(Files::Read(VeteranFile()).value());
}

template <typename Base>
void WithSession<Base>::LogIn(AddManagersTo addManagers, const nlohmann::json& account) {
    m_BuildRoot = [addManagers](SceneObject& root) {
        AddSessionManagers(root);
        if (addManagers)
            addManagers(root);
    };
    Begin(account);
}

template <typename Base>
void WithSession<Base>::LogInWithAllManagers(const nlohmann::json& account) {
    m_BuildRoot = AddManagers;
    Begin(account);
}

template <typename Base>
void WithSession<Base>::Begin(const nlohmann::json& account) {
    EnsureApplication();
    const auto embedded = StartEmbeddedServer();
    // The account is filled before the link opens, so the login already finds it as described.
    PrepareDeviceAccount(*embedded, account);
    BackendLink::Current().Open(embedded);
    // Held weakly, so the test does not keep a server alive beyond its run.
    m_Server = embedded;

    this->LoadScene([this](SceneBuilder& scene) { m_BuildRoot(scene.AddObject("Managers")); });
    const auto login = Find<BackendAuthentication>();
    if (!this->StepUntil([&] { return login->IsOK(); }, 10))
        throw std::runtime_error("the login failed: " + login->GetFailure().GenerateErrorReport());
    SaveEverything();
}

template <typename Base>
void WithSession<Base>::Relaunch() {
    SaveEverything();
    this->Restart();
    // An empty description: the player comes from the data folder, which `Restart` keeps.
    Begin(nlohmann::json::object());
}

template <typename Base>
void WithSession<Base>::RelaunchAfterAKill() {
    // Must precede `Restart`, which ends the run and would set off the saver's last save.
    Engine::Current().OnQuitting.Unsubscribe(Find<PlayerDataSaver>().Get());
    this->Restart();
    Begin(nlohmann::json::object());
}

template <typename Base>
void WithSession<Base>::SaveEverything() {
    const auto gateway = Find<BackendAPI>();
    // Saves and hurries before every check, so records and calls that arise while others are being
    // answered are sent too.
    const bool isSaved = this->StepUntil([&] {
        Find<PlayerDataSaver>()->SaveBackend();
        gateway->Hurry();
        return gateway->GetDataRequests() == 0;
    });
    EXPECT_TRUE(isSaved) << "some calls are never answered";
}

template <typename Base>
nlohmann::json WithSession<Base>::Stored() {
    SaveEverything();
    const std::string playerId = Find<BackendAuthentication>()->GetPlayerId();
    nlohmann::json account;
    OnServer([&](server::Context& context) { account = server::DescribeAccount(context.GetPlayer(playerId)); });
    return account;
}

template <typename Base>
void WithSession<Base>::OnServer(const std::function<void(server::Context&)>& work) {
    m_Server.lock()->GetServer().Transact(work);
}

// The templates are defined in this file, so another base class needs its own line here.
template class WithSession<GameTest>;
template class WithSession<ScreenTest>;
template class WithSession<BoardTest>;
