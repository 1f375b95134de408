#include "session/player/PlayerData.h"

#include "contract/GameConfigurations.h"
#include "contract/TextParsing.h"
#include "engine/core/Log.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void PlayerData::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &PlayerData::OnAuthenticated);
}

void PlayerData::OnAuthenticated() {
    const auto login = Find<BackendAuthentication>();
    if (IsValidName(login->GetPlayerName(), {})) {
        SetName(login->GetPlayerName(), false);
    } else {
        Log::Warning("User has invalid display name, setup must have gone wrong, updating!");
        SetName(login->GetDefaultName(), true);
    }
}

bool PlayerData::IsValidName(std::string_view newName, std::string_view currentName) {
    return TextParsing::CountCharacters(newName) >= GameConfigurations::MinNameLength && newName != currentName;
}

void PlayerData::SetName(const std::string& name, bool save) {
    if (!IsValidName(name, m_PlayerName))
        return;
    m_PlayerName = name;
    if (save)
        Find<BackendAPI>()->SetDisplayName(name, {}, {});
    OnNameUpdated.Raise(m_PlayerName);
}
