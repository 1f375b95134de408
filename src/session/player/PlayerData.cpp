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

    SetName(login->GetPlayerName(), false);
    FixName();
    login->SaveDisplayNameToTitleObjects(login->GetPlayerName());
}

void PlayerData::FixName() {
    const auto login = Find<BackendAuthentication>();
    if (TextParsing::CountCharacters(login->GetPlayerName()) >= GameConfigurations::MinNameLength)
        return;
    Log::Warning("User has invalid display name, setup must have gone wrong, updating!");
    SetName(login->GetDefaultName(), true);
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
    Find<BackendAPI>()->SetDisplayName(name, {this, &PlayerData::OnUpdateUserDisplayName},
                                       {this, &PlayerData::OnBackendError});
}

void PlayerData::OnUpdateUserDisplayName(const DisplayNameResult& result) {
    Log::Info("User DisplayName Changed To: {}", result.DisplayName);
}

// The repair already holds the default name, so a refused save is not sent again; the next login tries once more.
void PlayerData::OnBackendError(const BackendError&) {
    FixName();
}

void PlayerData::SpendNameChange() {
    NameChangesLeft = std::max(0, NameChangesLeft - 1);
    Find<BackendAPI>()->SaveUserData(GameStatics::KEY_NAME_CHANGES, std::to_string(NameChangesLeft));
}
