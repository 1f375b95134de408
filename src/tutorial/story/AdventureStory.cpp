/*
 * Chooses a scene by the launched adventure stage, where the base class goes by a running count,
 * and tells autoplay whether an opening scene is due and when a scene has finished.
 */
#include "tutorial/story/AdventureStory.h"

#include "match/autoplay/MatchAutoPlay.h"
#include "modes/adventure/Adventure.h"

void AdventureStory::OnCreate() {
    Story::OnCreate();
    const Ref<MatchAutoPlay> autoPlay = Find<MatchAutoPlay>();
    const StoryScenario* opening = GetScenario(StoryTrigger::MatchStart);
    // An opening that was already played counts as none, since StartScenario would refuse it and
    // no finish would follow.
    autoPlay->IsStartStoryPending = opening && !opening->IsCompleted();
    OnScenarioFinished.Subscribe(autoPlay.Get(), &MatchAutoPlay::OnAdventureScenarioFinished);
}

const StoryScenario* AdventureStory::GetScenario(StoryTrigger trigger) const {
    const Adventure& adventure = *Find<Adventure>();
    const LevelAdventurePoint* stage = adventure.GetLaunchedStage();
    if (!stage || adventure.LaunchedDifficulty != Difficulty::Normal ||
        (stage->Region == AdventureRegion::Dodezi_1 && stage->LevelType != AdventureStageType::LevelBoss))
        return nullptr;
    return Story::GetScenario(stage->GetLevelNumber(Difficulty::Normal), trigger);
}

std::string AdventureStory::GetStringKey(const StoryScenario&, int step) const {
    const Adventure& adventure = *Find<Adventure>();
    // These keys count steps from 1: step 0 of region 1, stage 3 gives "story_1_3_1".
    return StoryScenarioStep::GetStringKey(adventure.GetRegionNumber(), adventure.GetStageNumber(), step + 1);
}
