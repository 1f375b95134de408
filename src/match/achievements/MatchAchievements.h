#pragma once

#include "engine/scene/Component.h"
#include "liveops/achievements/AchievementUpdateData.h"

/// Reports a single-player match to the achievements: when it ends, and when its loot has been shown.
class MatchAchievements : public Component {
public:
    /// Outlasts the match scenes, so that the achievements subscribe only once.
    static Event<const AchievementUpdateData&>& OnReported();
    /// The end of an achievement's description, with its leading blank.
    static std::string GetRestrictionDesc(AchievementRestriction restriction);

private:
    void OnCreate() override;
    void Trigger(AchievementTrigger trigger, bool win);
};
