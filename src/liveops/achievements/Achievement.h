#pragma once

#include "liveops/achievements/AchievementType.h"
#include "liveops/achievements/AchievementUpdateData.h"

#include <memory>

class ContentNode;

/// A goal that is met once, and its rewards. The kinds are in AchievementKinds.cpp.
class Achievement {
public:
    int Id = 0;
    std::string Name;
    AchievementType Type = AchievementType::Misc;
    std::string Icon;
    Obtainables Rewards;

    /// Of the node's `Kind`.
    static std::unique_ptr<Achievement> Read(const ContentNode& node);
    /// Those of content/quests/achievements.json.
    static const std::vector<std::unique_ptr<Achievement>>& All();

    virtual ~Achievement() = default;

    /// Whether the report meets the goal.
    bool Trigger(const AchievementUpdateData& data) const { return data.Trigger == GetTrigger() && OnTrigger(data); }
    virtual std::string GetTitle() const = 0;
    /// Mark-up.
    virtual std::string GetDescription() const = 0;

protected:
    /// `type` is the kind's own, which the designers may change for the list's filter and order.
    Achievement(const ContentNode& node, AchievementType type);

private:
    virtual AchievementTrigger GetTrigger() const { return AchievementTrigger::OnMatchEnded; }
    virtual bool OnTrigger(const AchievementUpdateData& data) const = 0;
};
