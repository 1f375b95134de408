#pragma once

#include "match/flow/MatchManager.h"
#include "tutorial/introduction/TutorialScript.h"

/// Leads through the introduction, scenario by scenario and task by task, and then to the main menu.
class TutorialManager : public MatchManager {
public:
    /// The preference that holds the scenario to start with.
    static constexpr const char* CurScenario = "CurScenario";

    Event<> OnScenarioEnded;
    Event<const TutorialTaskData&> OnTaskStarted;
    Event<> OnTaskEnded;
    Event<> OnTutorialFinished;

    /// The scenarios must outlive it.
    explicit TutorialManager(const std::vector<TutorialScenarioData>& scenarios) : m_Scenarios(scenarios) {}

    MatchDescription Describe() const override { return {.Title = "Introduction", .IsTutorial = true}; }
    /// The introduction then counts as done, finished or not.
    void Exit() override;

private:
    void SetUpMatch() override;
    Routine PlayScenarios(int firstIndex);
    void StartScenario(const TutorialScenarioData& scenario);
    Routine PlayTasks(const TutorialScenarioData* scenario);
    Routine HurrayEntities();
    Routine ExitRoutine();

    const std::vector<TutorialScenarioData>& m_Scenarios;
    RoutineHandle m_Lessons;
    bool m_IsEnding = false;
};
