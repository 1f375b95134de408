#include "session/player/PlayerData.h"

#include "contract/GameConfigurations.h"
#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "engine/core/Log.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/ServerConfigurations.h"

void PlayerData::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &PlayerData::OnAuthenticated);
}

void PlayerData::OnAuthenticated() {
    const auto login = Find<BackendAuthentication>();
    // Read once a login, not each time a menu makes its name panel: the login's records keep the count of that
    // moment, so a free change spent since would come back with the next menu.
    const auto storedChanges = login->Info().FindUserData(GameStatics::KEY_NAME_CHANGES);
    NameChangesLeft = storedChanges && !login->IsNewUser() ? TextParsing::ParseInt(*storedChanges).value_or(0)
                                                           : Find<ServerConfigurations>()->Config.FreeNameChanges;

    if (IsValidName(login->GetPlayerName(), {})) {
        SetName(login->GetPlayerName(), false);
    } else {
        Log::Warning("User has invalid display name, setup must have gone wrong, updating!");
        SetName(login->GetDefaultName(), true);
    }
    login->SaveDisplayNameToTitleObjects(login->GetPlayerName());
}

bool PlayerData::IsValidName(std::string_view newName, std::string_view currentName) {
    return TextParsing::CountCharacters(newName) >= GameConfigurations::MinNameLength && newName != currentName;
}

void PlayerData::SetName(const std::string& name, bool save) {
    if (!IsValidName(name, m_PlayerName))
        return;
    m_PlayerName = name;
    RealtimeClient::Current().SetNickName(name);
    if (save)
        SaveNameBackend(name);
    OnNameUpdated.Raise(m_PlayerName);
}

void PlayerData::SaveNameBackend(const std::string& name) {
    // A refused name is not sent again: the next login repairs it once more.
    Find<BackendAPI>()->SetDisplayName(
        name,
        {this,
         [](const DisplayNameResult& result) { Log::Info("User DisplayName Changed To: {}", result.DisplayName); }},
        {});
}

void PlayerData::SpendNameChange() {
    NameChangesLeft = std::max(0, NameChangesLeft - 1);
    Find<BackendAPI>()->SaveUserData(GameStatics::KEY_NAME_CHANGES, std::to_string(NameChangesLeft));
}
