#pragma once

#include "match/flow/MatchManager.h"
#include "tutorial/introduction/TutorialScenario.h"
#include "tutorial/introduction/TutorialScript.h"

/// Leads through the introduction, scenario by scenario, and then to the main menu.
class TutorialManager : public MatchManager {
public:
    /// The preference that holds the scenario to start with.
    static constexpr const char* CurScenario = "CurScenario";

    Event<TutorialScenario&> OnScenarioStarted;
    Event<> OnTutorialFinished;

    /// The scenarios must outlive it.
    explicit TutorialManager(const std::vector<TutorialScenarioData>& scenarios) : m_Scenarios(scenarios) {}

    MatchDescription Describe() const override { return {.Title = "Introduction", .IsTutorial = true}; }
    int CurrentScenarioInex() const { return m_CurrentScenarioInex; }
    /// The last scenario has ended.
    bool Finished() const { return m_IsFinished; }
    /// The ending has begun; it runs once.
    bool Ending() const { return m_IsEnding; }
    /// For a control that leads on: the ending once the last scenario is over, else the scenario at the index again.
    void StartScenarioClick();
    /// Ends the introduction, which then counts as done, finished or not.
    void EndTutorial(bool win);
    /// The exit panel's way out.
    void Exit() override { EndTutorial(false); }
    /// For the scene's controls and animations: the living fighters cheer, and every fighter leaves its tile.
    void HurrayEntities();

private:
    void SetUpMatch() override;
    void StartScenario();
    void OnScenarioEnded(TutorialScenario& scenario);
    void FinishTutorial();
    Routine ExitRoutine();

    const std::vector<TutorialScenarioData>& m_Scenarios;
    Ref<TutorialScenario> m_RunningScenario;
    int m_CurrentScenarioInex = 0;
    bool m_IsFinished = false;
    bool m_IsEnding = false;
};
