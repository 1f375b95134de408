#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>
#include <vector>

struct HpUpdateData;
struct SkillLaunchData;

enum class ActionLogKind { Turn, Skill, Damage, Heal };

/// One line of the log.
struct ActionLog {
    std::string Content;
    ActionLogKind Kind = ActionLogKind::Turn;
};

/// The lines of a log as they are sent: {"Logs": [{"Content": ...}, ...]}, oldest first.
struct ActionLogsData {
    std::vector<ActionLog> Logs;

    std::string ToJson() const;
};

/// The story of the match in plain lines: turns, casts and changes of hit points.
class MatchActionLogs : public Component {
public:
    /// The log drops its oldest line once it is longer than this.
    static constexpr size_t MaxLogs = 300;

    Event<const ActionLog&> OnLogAdded;

    /// Oldest first.
    const std::deque<ActionLog>& Logs() const { return m_Logs; }
    void AddLog(ActionLog log);
    /// Sends the whole log as the player event "match_logs"; nothing is sent without a login.
    void SendLogsBackend() const;

private:
    void OnCreate() override;
    void OnTurnChanged();
    void OnSkillLaunched(const SkillLaunchData& launch);
    void OnHPChanged(const HpUpdateData& change);
    void AddLine(ActionLogKind kind, std::string_view text);

    std::deque<ActionLog> m_Logs;
};
