#pragma once

#include "engine/scene/Component.h"
#include "social/guilds/BackendGroups.h"

/// The player's guild, loaded at each login and when the guild window asks, and every guild action of the screens.
/// An action changes of the record only what it names; a failure hands the service's error on and changes nothing.
class Guilds : public Component {
public:
    static constexpr const char* SoldierRoleId = GuildRules::SoldierRoleId;
    static constexpr const char* LeaderRoledId = GuildRules::LeaderRoleId;
    static constexpr int MaxPlayers = GuildRules::MaxPlayers;
    static constexpr int MinGuildNameLength = GuildRules::MinGuildNameLength;
    static constexpr int GuildCreationPriceHC = GuildRules::GuildCreationPriceHC;

    /// Any role but the leaders' and the members' reads as a lieutenant's.
    static GuildRole ConvertToRole(std::string_view roleId) { return GuildRules::ConvertToRole(roleId); }
    static const char* ConvertToId(GuildRole role) { return GuildRules::ConvertToId(role); }
    static GuildRole GetNextRole(GuildRole role) { return GuildRules::GetNextRole(role); }
    static GuildRole GetPreviousRole(GuildRole role) { return GuildRules::GetPreviousRole(role); }

    Event<> OnLoadStarted;
    /// True when a load has read the profiles; false when the player has no guild or a step failed.
    Event<bool> OnLoadCompleted;

    /// None without a guild, and before the first load.
    const std::optional<Guild>& CurrentGuild() const { return m_CurrentGuild; }
    /// Soldier when there is no guild, no such member or no role.
    GuildRole GetRole(std::string_view entityId) const;
    GuildRole GetMyRole() const;
    bool IsMyEntityId(std::string_view entityId) const;
    int GetLeaderAmount() const;
    static int GetMemberAmount(const std::vector<GroupRoleMembers>& roles);

    void LoadCurrentGuild();
    /// Starts a load of the new guild before `onSuccess` hears of it.
    void CreateGuild(const std::string& name, Callback<const Guild&> onSuccess, ErrorCallback onFailed);
    void ChangeGuildName(const std::string& name, Callback<> onSuccess, ErrorCallback onFailed);
    /// The record takes the message at once; a refused save is only logged.
    void EditGuildMessage(const std::string& message);
    /// Reports nothing back.
    void InvitePlayer(const std::string& displayName);
    void ApplyToGuild(const std::string& guildName, AnswerCallback onSuccess, ErrorCallback onFailed);
    void AcceptGuildInvitation(const std::string& groupId, Callback<> onSuccess, ErrorCallback onFailed);
    void AcceptGuildApplication(const std::string& groupId, const EntityKey& applicant, Callback<> onSuccess,
                                ErrorCallback onFailed);
    void DeleteInvitation(const std::string& groupId);
    void DeleteApplication(const std::string& groupId, const EntityKey& applicant);
    /// The last member deletes the guild instead.
    void LeaveGuild(Callback<> onSuccess, ErrorCallback onFailed);
    void KickFromGuild(const EntityKey& member, Callback<> onSuccess, ErrorCallback onFailed);
    /// One rank up or down.
    void ChangePlayerRole(const EntityKey& member, bool promote, Callback<> onSuccess, ErrorCallback onFailed);

    void GetGuildMembers(Callback<const std::vector<GroupRoleMembers>&> onSuccess, ErrorCallback onFailed);
    void GetApplications(Callback<const std::vector<GroupApplication>&> onSuccess, ErrorCallback onFailed);
    void GetMembershipOpportunities(Callback<const MembershipOpportunities&> onSuccess, ErrorCallback onFailed);
    void GetGuild(const std::string& groupId, Callback<const GroupSummary&> onSuccess, ErrorCallback onFailed);
    void GetGuildBaseData(const std::string& groupId, Callback<const GuildBaseData&> onSuccess, ErrorCallback onFailed);
    void GetProfiles(const std::vector<EntityKey>& entities, Callback<const std::vector<EntityProfile>&> onSuccess,
                     ErrorCallback onFailed);

private:
    void OnCreate() override;
    EntityKey GetOwnKey() const;
    const std::string& GetGroupId() const;
    void OnGotGuild(const std::optional<Guild>& guild);
    void OnGotData(const ObjectsByName& objects);
    void OnGotMembers(const std::vector<GroupRoleMembers>& roles);
    void OnGotProfiles(const std::vector<EntityProfile>& profiles);

    Ref<BackendGroups> m_BackendGroups;
    std::optional<Guild> m_CurrentGuild;
};
