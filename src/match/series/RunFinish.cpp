/*
 * Packs the end of a run into a callback that, given the loot roll, merges and grants it, then
 * shows the result.
 */
#include "match/series/RunFinish.h"

#include "rewards/obtainables/ObtainableHelper.h"

Callback<const Obtainables&> RunFinish::PayOut(MatchResult result, LevelData levelData, int experience,
                                               std::function<void()> onGranted, bool withSound) {
    // Set before the lambda copies `levelData`, so the result shows the run's experience.
    levelData.ExperienceGained = experience;
    return {this, [this, result, levelData, onGranted = std::move(onGranted), withSound](const Obtainables& rolled) {
                MatchRewards = ObtainableHelper::MergeItems(rolled);
                ObtainMatchRewards(false);
                if (onGranted)
                    onGranted();
                ShowResult(result, levelData, withSound);
            }};
}
