#include "social/guilds/Guilds.h"

#include "engine/core/Log.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/login/BackendAuthentication.h"

using namespace GuildRules;

void Guilds::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Guilds::LoadCurrentGuild);
}

GuildRole Guilds::GetRole(std::string_view playerId) const {
    const GuildMember* member = m_CurrentGuild ? m_CurrentGuild->FindMember(playerId) : nullptr;
    return member ? member->Role : GuildRole::Soldier;
}

GuildRole Guilds::GetMyRole() const {
    return GetRole(Find<BackendAuthentication>()->GetPlayerId());
}

GuildCallback Guilds::Adopting(Callback<> then, int price) {
    return {this, [=, this](const Guild& guild) {
                m_CurrentGuild = guild.GroupId.empty() ? std::nullopt : std::optional(guild);
                if (price > 0)
                    Find<PlayerCurrency>()->Decrease(price, CurrencyType::Hard, false);
                then();
            }};
}

void Guilds::LoadCurrentGuild() {
    ++m_RunningLoads;
    BackendGroups::FetchPlayerGuild(Adopting({this, [this] { FinishLoad(m_CurrentGuild.has_value()); }}),
                                    {this, [this](const BackendError& error) {
                                         Log::Warning("[Guilds] OnFailedToGetPlayerGuild: {}", error.ErrorMessage);
                                         FinishLoad(false);
                                     }});
}

void Guilds::FinishLoad(bool hasGuild) {
    --m_RunningLoads;
    OnLoadCompleted.Raise(hasGuild);
}

void Guilds::CreateGuild(const std::string& name, Callback<> onDone, ErrorCallback onFailed) {
    BackendGroups::CreateGuild(name, Adopting(onDone, GuildCreationPriceHC), onFailed);
}

void Guilds::ChangeGuildName(const std::string& name, Callback<> onDone, ErrorCallback onFailed) {
    BackendGroups::EditGroupName(name, Adopting(onDone, GuildCreationPriceHC), onFailed);
}

void Guilds::EditGuildMessage(const std::string& message) {
    if (m_CurrentGuild)
        m_CurrentGuild->GuildMessage = message;
    BackendGroups::SetMessage(
        message, Adopting({this, [] { Log::Info("[BackendGroups] OnSetGroupDataSuccess"); }}),
        {this, [](const BackendError& error) { Log::Warning("{}", error.GenerateErrorReport()); }});
}

void Guilds::AcceptGuildInvitation(const std::string& groupId, Callback<> onDone, ErrorCallback onFailed) {
    BackendGroups::AcceptInvitation(groupId, Adopting(onDone), onFailed);
}

void Guilds::AcceptGuildApplication(const std::string& playerId, Callback<> onDone, ErrorCallback onFailed) {
    BackendGroups::AcceptApplication(playerId, Adopting(onDone), onFailed);
}

void Guilds::LeaveGuild(Callback<> onDone, ErrorCallback onFailed) {
    // The server deletes a guild that its last member leaves.
    Log::Info("{}",
              m_CurrentGuild && m_CurrentGuild->GuildMembers() == 1 ? "[Guilds] DeleteGuild" : "[Guilds] LeaveGuild");
    BackendGroups::Leave(Adopting(onDone), onFailed);
}

void Guilds::KickFromGuild(const std::string& playerId, Callback<> onDone, ErrorCallback onFailed) {
    BackendGroups::KickMember(playerId, Adopting(onDone), onFailed);
}

void Guilds::ChangePlayerRole(const std::string& playerId, bool promote, Callback<> onDone, ErrorCallback onFailed) {
    const GuildRole role = GetRole(playerId);
    BackendGroups::ChangePlayerRole(playerId, promote ? GetNextRole(role) : GetPreviousRole(role), Adopting(onDone),
                                    onFailed);
}
