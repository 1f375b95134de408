/*
 * Turns match events into text lines and keeps the latest of them in a bounded queue. The handlers
 * for turns, casts and hit points each build a sentence, AddLine puts the round in front of it,
 * and AddLog stores it and tells the listeners. On request the stored lines go to the backend as
 * JSON.
 */
#include "match/logs/MatchActionLogs.h"

#include "entities/contracts/HpUpdate.h"
#include "entities/contracts/IEntity.h"
#include "entities/spawning/EntitiesListener.h"
#include "match/referee/MatchState.h"
#include "session/gateway/BackendAPI.h"
#include "skills/ScriptableSkill.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

void MatchActionLogs::OnCreate() {
    Find<MatchState>()->OnTurnChanged.Subscribe(this, &MatchActionLogs::OnTurnChanged);
    EntitiesListener& entities = *Find<EntitiesListener>();
    entities.OnSkillLaunched.Subscribe(this, &MatchActionLogs::OnSkillLaunched);
    entities.OnHPChanged.Subscribe(this, &MatchActionLogs::OnHPChanged);
}

void MatchActionLogs::AddLog(ActionLog log) {
    // The check comes before the push: at 300 lines nothing is dropped, at 301 the oldest goes, so
    // the queue levels off at 301.
    if (m_Logs.size() > MaxLogs)
        m_Logs.pop_front();
    m_Logs.push_back(log);
    OnLogAdded.Raise(log);
}

std::string ActionLogsData::ToJson() const {
    // Starts as an array so that an empty log is sent as [] and not as null. Kind is left out of
    // what is sent.
    nlohmann::json lines = nlohmann::json::array();
    for (const ActionLog& log : Logs)
        lines.push_back({{"Content", log.Content}});
    return nlohmann::json{{"Logs", lines}}.dump();
}

void MatchActionLogs::SendLogsBackend() const {
    const ActionLogsData data{{m_Logs.begin(), m_Logs.end()}};
    BackendAPI::SendEvent("match_logs", data.ToJson());
}

void MatchActionLogs::OnTurnChanged() {
    if (const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn())
        AddLine(ActionLogKind::Turn, "On turn: " + entity->GetName());
}

void MatchActionLogs::OnSkillLaunched(const SkillLaunchData& launch) {
    // A cast that is reported both before and after its effect gets one line, from the earlier
    // report.
    if (!launch.IsBefore || !launch.Caster)
        return;
    if (const Ref<IEntity> caster = launch.Caster->GetInChildren<IEntity>())
        AddLine(ActionLogKind::Skill, caster->GetName() + " used skill " + launch.Skill->Name);
}

void MatchActionLogs::OnHPChanged(const HpUpdateData& change) {
    if (change.Entity && change.Difference != 0) {
        // A change of -7 in round 3 becomes "(3) NAME HP updated [-7]", filed as Damage.
        AddLine(change.Difference < 0 ? ActionLogKind::Damage : ActionLogKind::Heal,
                fmt::format("{} HP updated [{}]", change.Entity->GetName(), change.Difference));
    }
}

void MatchActionLogs::AddLine(ActionLogKind kind, std::string_view text) {
    AddLog({fmt::format("({}) {}", Find<MatchState>()->Round(), text), kind});
}
