/*
 * Finishes the run with `DraftMode` first, because the reward roll needs the waves and experience
 * that come back. The callback keeps its own copies of the result and level data, so it may run
 * after `OnFinish` has returned.
 */
#include "match/draft/DraftMatchFinish.h"

#include "modes/draft/DraftMode.h"

void DraftMatchFinish::OnFinish(MatchResult result, LevelData levelData) {
    const auto onCounted = [this, result, levelData](const DraftRunFinishData& run) {
        Find<DraftMode>()->RollRewards(run.WavesBeaten, PayOut(result, levelData, run.ExperienceGained));
    };
    Find<DraftMode>()->FinishDraftRun({this, onCounted}, result);
}
