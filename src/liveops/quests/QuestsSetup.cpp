/*
 * Adds the components of quests, achievements and level rewards to the root object and to a scene,
 * with no logic beyond that.
 */
#include "liveops/quests/QuestsSetup.h"

#include "engine/scene/Scenes.h"
#include "liveops/achievements/Achievements.h"
#include "liveops/achievements/AchievementsUI.h"
#include "liveops/levels/LevelPremiumRewardsUI.h"
#include "liveops/levels/LevelRewardsBattlePass.h"
#include "liveops/levels/LevelRewardsUI.h"
#include "liveops/quests/QuestMatchEvents.h"
#include "liveops/quests/QuestPoints.h"
#include "liveops/quests/TimedQuests.h"
#include "liveops/quests/screen/QuestCompletedUI.h"
#include "liveops/quests/screen/QuestPointRewardUI.h"
#include "liveops/quests/screen/QuestsUI.h"
#include "liveops/quests/screen/TimedQuestsUI.h"

void AddQuestManagers(SceneObject& root) {
    root.Add<LevelRewardsBattlePass>();
    root.Add<Achievements>();
    // TimedQuests looks this up without a null check when it counts points, so it has to exist by
    // the first claim.
    root.Add<QuestPoints>();
    root.Add<QuestMatchEvents>();
    root.Add<TimedQuests>();
    // Its OnCreate subscribes to TimedQuests through an unchecked lookup, so TimedQuests has to be
    // findable by then.
    root.Add<QuestCompletedUI>();
}

void AddQuestScreens(SceneBuilder& scene) {
    scene.Add<LevelPremiumRewardsUI>();
    scene.Add<LevelRewardsUI>();
    scene.Add<QuestsUI>();
    scene.Add<TimedQuestsUI>();
    scene.Add<QuestPointRewardUI>();
    scene.Add<AchievementsUI>();
}
