#pragma once

#include "engine/scene/Component.h"

struct TutorialTaskData;

/// Waits for the one thing that a step of a scenario asks for, and opens the board to that alone.
class TutorialTask : public Component {
public:
    explicit TutorialTask(const TutorialTaskData& data) : m_Data(data) {}

    /// Starts the task on an object of its own, which the caller destroys.
    static TutorialTask& StartTask(const TutorialTaskData& data);

    bool HasEnded() const { return m_HasEnded; }

protected:
    void EndTask();

    const TutorialTaskData& m_Data;

private:
    bool m_HasEnded = false;
};
