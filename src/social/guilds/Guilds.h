#pragma once

#include "engine/scene/Component.h"
#include "social/guilds/BackendGroups.h"

/// The player's guild, and the actions that change it. An action that fails leaves the record as it was.
class Guilds : public Component {
public:
    /// True when the load has found a guild; false when the player has none, or the load failed.
    Event<bool> OnLoadCompleted;

    /// Empty for a player without a guild, and before the first load.
    const std::optional<Guild>& CurrentGuild() const { return m_CurrentGuild; }
    bool IsLoading() const { return m_RunningLoads > 0; }
    /// Soldier for anybody who is no member.
    GuildRole GetRole(std::string_view playerId) const;
    GuildRole GetMyRole() const;

    void LoadCurrentGuild();
    void CreateGuild(const std::string& name, Callback<> onDone, ErrorCallback onFailed);
    void ChangeGuildName(const std::string& name, Callback<> onDone, ErrorCallback onFailed);
    /// The record takes the message at once; a refused save is only logged.
    void EditGuildMessage(const std::string& message);
    void AcceptGuildInvitation(const std::string& groupId, Callback<> onDone, ErrorCallback onFailed);
    void AcceptGuildApplication(const std::string& playerId, Callback<> onDone, ErrorCallback onFailed);
    void LeaveGuild(Callback<> onDone, ErrorCallback onFailed);
    void KickFromGuild(const std::string& playerId, Callback<> onDone, ErrorCallback onFailed);
    /// One rank up or down.
    void ChangePlayerRole(const std::string& playerId, bool promote, Callback<> onDone, ErrorCallback onFailed);

private:
    void OnCreate() override;
    void FinishLoad(bool hasGuild);
    /// Makes the answered guild the current one, and mirrors the gems that the server took.
    GuildCallback Adopting(Callback<> then, int price = 0);

    std::optional<Guild> m_CurrentGuild;
    int m_RunningLoads = 0;
};
