#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

/// The checklist of the early stages, which teaches the long press on a tile and on a fighter.
class TaskManager : public Component {
public:
    enum class TaskCompletion { ShowEntityUI, ShowHexUI };

    /// One thing to try, and the preference that remembers that it was done.
    struct AdventureTask {
        const char* Task;
        TaskCompletion Completion;
        const char* CompletionKey;
    };

private:
    void OnCreate() override;
    void OnMatchStarted();
    void CompleteTask(TaskCompletion completion);
    /// Those of the match's stage not yet done; none on other stages.
    static std::vector<AdventureTask> PendingTasks();
    void Redraw(const std::vector<AdventureTask>& tasks);

    std::vector<AdventureTask> m_Tasks;
    ui::View m_View{"hud/tasks/TaskManager.qml", BattleDocks::Hud};
    ui::List m_List{m_View, "tasks"};
};
