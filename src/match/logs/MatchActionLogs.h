#pragma once

#include "engine/scene/Component.h"

#include <deque>

struct HpUpdateData;
struct SkillLaunchData;

enum class ActionLogKind { Turn, Skill, Damage, Heal };

/// One line of the log.
struct ActionLog {
    std::string Content;
    ActionLogKind Kind = ActionLogKind::Turn;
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

private:
    void OnCreate() override;
    void OnTurnChanged();
    void OnSkillLaunched(const SkillLaunchData& launch);
    void OnHPChanged(const HpUpdateData& change);
    void AddLine(ActionLogKind kind, std::string_view text);

    std::deque<ActionLog> m_Logs;
};
