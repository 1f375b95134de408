/*
 * Turns moments of a match into story scenes and walks the player through their steps. A moment
 * calls TriggerStory, whose routine waits for the match's actions to finish before StartScenario
 * takes over the play state. Clicks in the speech bubble then move the step on until
 * EndScenarioClick gives the state back. Clicks that come while no scene plays change nothing,
 * because both click paths check m_IsPlaying.
 */
#include "tutorial/story/Story.h"

#include "hud/menu/MatchExitUI.h"
#include "hud/speech/MatchEntitySpeech.h"
#include "match/referee/MatchState.h"
#include "skills/casting/MatchPlayerSkills.h"

namespace {

/// Lets the player see what set the scene off.
constexpr float kPauseBeforeScene = 0.8f;

} // namespace

// The first raise ends the subscription, whether or not a scene is then found for the trigger.
template <typename... Args>
void Story::TriggerOnce(Event<Args...>& moment, StoryTrigger trigger) {
    moment.Subscribe(this, [this, &moment, trigger] {
        moment.Unsubscribe(this);
        TriggerStory(trigger);
    });
}

void Story::OnCreate() {
    const Ref<MatchState> match = Find<MatchState>();
    TriggerOnce(match->OnAfterTurnChanged, StoryTrigger::MatchStart);
    TriggerOnce(Find<MatchPlayerSkills>()->OnSkillLaunched, StoryTrigger::PlayerCastedSkill);
    match->OnMatchEnded.Subscribe(this, [this, match](bool isWon) {
        match->OnMatchEnded.Unsubscribe(this);
        // A scene still running is closed first: the victory scene would take over its bubble, and its end would
        // never be told to those that wait for it.
        EndScenarioClick();
        if (isWon)
            TriggerStory(StoryTrigger::MatchVictory);
    });

    Find<MatchExitUI>()->CanOpenConfirmPanel.Subscribe(this, [this](bool& canOpen) { canOpen = !IsPlaying(); });
    MatchEntitySpeech& speech = *Find<MatchEntitySpeech>();
    speech.OnStoryContinued.Subscribe(this, &Story::ShowNextStepClick);
    speech.OnStorySkipped.Subscribe(this, &Story::EndScenarioClick);
}

const StoryScenario* Story::GetScenario(int levelNumber, StoryTrigger trigger) const {
    const auto found = std::ranges::find_if(m_Scenarios, [&](const StoryScenario& scenario) {
        return scenario.LevelNumber == levelNumber && scenario.Trigger == trigger;
    });
    return found == m_Scenarios.end() ? nullptr : &*found;
}

void Story::TriggerStory(StoryTrigger trigger) {
    // The number is looked up when the moment comes, so a scene is found only if its number is the
    // one now due and its trigger matches too.
    if (const StoryScenario* scenario = GetScenario(m_ScenarioIndex, trigger))
        Start(TriggerStoryRoutine(scenario));
}

Routine Story::TriggerStoryRoutine(const StoryScenario* scenario) {
    // Counted through both waits, so IsBusy holds before the scene is on screen. It is lowered
    // right before StartScenario with no wait in between.
    ++m_PendingScenarios;
    co_await Find<MatchState>()->ActionsFinished();
    if (scenario->Trigger != StoryTrigger::MatchStart)
        co_await Seconds(kPauseBeforeScene);
    --m_PendingScenarios;
    StartScenario(scenario);
    // Moves on even when StartScenario declined a scene already played, so a replayed match still
    // reaches the later numbers.
    ++m_ScenarioIndex;
}

void Story::StartScenario(const StoryScenario* scenario) {
    if (!scenario || scenario->IsCompleted())
        return;
    Find<MatchState>()->SetPlayState(MatchPlayState::Cinematic);
    m_RunningScenario = scenario;
    m_IsPlaying = true;
    // Saved at the start rather than the end: a scene broken off halfway is not played again.
    scenario->Complete();
    OnScenarioStarted.Raise(*scenario);
    ShowStoryStep(0);
}

std::string Story::GetStringKey(const StoryScenario& scenario, int step) const {
    return StoryScenarioStep::GetStringKey(scenario.LevelNumber, step);
}

void Story::ShowStoryStep(int step) {
    if (!IsPlaying())
        return;
    m_StepIndex = step;
    const std::vector<StoryScenarioStep>& steps = m_RunningScenario->Steps;
    // Running past the last step is the normal way to finish. With 3 steps, the click on step 2
    // asks for step 3, which is not below 3, and the scene closes. A scene without steps closes at
    // step 0.
    const bool isShown = step < std::ssize(steps) &&
                         Find<MatchEntitySpeech>()->ShowStorySpeechItem({.Target = steps[step].Target,
                                                                         .EnemyIndex = steps[step].EnemyIndex,
                                                                         .Key = GetStringKey(*m_RunningScenario, step),
                                                                         .Step = step + 1,
                                                                         .Steps = static_cast<int>(steps.size())});
    if (!isShown)
        return EndScenarioClick();
    OnShowStep.Raise(*m_RunningScenario, steps[step]);
}

void Story::ShowNextStepClick() {
    ShowStoryStep(m_StepIndex + 1);
}

void Story::EndScenarioClick() {
    // With no scene playing there is none to report as finished, and the play state is another's to give back: a
    // second close would finish the scene twice.
    if (!std::exchange(m_IsPlaying, false))
        return;
    Find<MatchEntitySpeech>()->HideStory();
    Find<MatchState>()->SetPlayState(MatchPlayState::Free);
    // Raised last, so listeners already find the match free and IsPlaying false. m_RunningScenario
    // is kept for this call.
    OnScenarioFinished.Raise(*m_RunningScenario);
}
