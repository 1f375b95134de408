#include "match/series/RunFinish.h"

#include "rewards/obtainables/ObtainableHelper.h"

Callback<const Obtainables&> RunFinish::PayOut(MatchResult result, LevelData levelData, int experience) {
    levelData.ExperienceGained = experience;
    return {this, [this, result, levelData](const Obtainables& rolled) {
                MatchRewards = ObtainableHelper::MergeItems(rolled);
                ObtainMatchRewards(false);
                ShowResult(result, levelData);
            }};
}
