#pragma once

#include "engine/scene/Component.h"

class IEntity;
class TutorialTask;
struct TutorialScenarioData;
struct TutorialTaskData;

/// One scripted fight of the introduction: lays out its board and fighters, then walks through its tasks in order.
class TutorialScenario : public Component {
public:
    Event<TutorialScenario&> OnScenarioEnded;
    Event<const TutorialTaskData&> OnTaskStarted;
    Event<const TutorialTaskData&> OnTaskEnded;

    /// The data must outlive it.
    explicit TutorialScenario(const TutorialScenarioData& data) : m_Data(data) {}

    const TutorialScenarioData& Data() const { return m_Data; }
    const std::string& GetName() const;
    void StartScenario();

private:
    void OnDisable() override;
    void ShowOpeningNumbers(IEntity& hero);
    Routine PlayTasks();
    void EndScenario();

    const TutorialScenarioData& m_Data;
    int m_TaskIndex = 0;
    Ref<TutorialTask> m_RunningTask;
};
