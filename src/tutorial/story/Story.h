#pragma once

#include "engine/scene/Component.h"
#include "tutorial/story/StoryScenario.h"

/// Pauses a match for its story scenes, which it plays in the order of their numbers.
class Story : public Component {
public:
    Event<const StoryScenario&> OnScenarioStarted;
    Event<const StoryScenario&> OnScenarioFinished;
    Event<const StoryScenario&, const StoryScenarioStep&> OnShowStep;

    /// The scenes must outlive it.
    explicit Story(const std::vector<StoryScenario>& scenarios) : m_Scenarios(scenarios) {}

    void ShowNextStepClick();
    void EndScenarioClick();

    bool IsPlaying() const { return m_IsPlaying; }
    /// A scene is playing, or has been triggered and is about to.
    bool IsBusy() const { return IsPlaying() || m_PendingScenarios > 0; }

protected:
    void OnCreate() override;
    virtual void TriggerStory(StoryTrigger trigger);
    /// `step` counts from 0.
    virtual std::string GetStringKey(const StoryScenario& scenario, int step) const;

    /// Null when there is none.
    const StoryScenario* GetScenario(int levelNumber, StoryTrigger trigger) const;
    /// Does nothing for null, or for a scene that has been played.
    void StartScenario(const StoryScenario* scenario);

private:
    template <typename... Args>
    void TriggerOnce(Event<Args...>& moment, StoryTrigger trigger);
    Routine TriggerStoryRoutine(const StoryScenario* scenario);
    void ShowStoryStep(int step);

    const std::vector<StoryScenario>& m_Scenarios;
    /// The scene being played, or the last one played.
    const StoryScenario* m_RunningScenario = nullptr;
    bool m_IsPlaying = false;
    int m_StepIndex = 0;
    int m_ScenarioIndex = 0;
    int m_PendingScenarios = 0;
};
