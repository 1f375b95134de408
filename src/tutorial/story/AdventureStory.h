#pragma once

#include "tutorial/story/Story.h"

/// Plays the scene of the launched stage: on Normal only, and in the first region only at its boss.
class AdventureStory : public Story {
public:
    AdventureStory() : Story(StoryScenarios::Get().Adventure) {}

    /// Null when the stage has none for that trigger.
    const StoryScenario* GetScenario(StoryTrigger trigger) const;

private:
    void OnCreate() override;
    void TriggerStory(StoryTrigger trigger) override { StartScenario(GetScenario(trigger)); }
    std::string GetStringKey(const StoryScenario& scenario, int step) const override;
};
