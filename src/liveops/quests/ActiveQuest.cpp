/*
 * Moves a quest from in progress to claimable, restoring its count at construction and storing
 * each later rise before completion is announced.
 */
#include "liveops/quests/ActiveQuest.h"

#include "engine/platform/Prefs.h"
#include "liveops/quests/DailyQuest.h"

ActiveQuest::ActiveQuest(const DailyQuest& quest, QuestState state)
    : Quest(quest), State(state), m_Progress(quest.ReadProgress(Prefs::GetInt(quest.GetSaveKey()))) {
    // A quest finished in an earlier session becomes claimable here without raising
    // OnTaskCompleted.
    if (State == QuestState::Progress && m_Progress >= Quest.Goal)
        State = QuestState::Claimable;
}

void ActiveQuest::RaiseTo(int progress) {
    if (State != QuestState::Progress || progress <= m_Progress)
        return;
    m_Progress = progress;
    if (!Quest.GetSaveKey().empty())
        Prefs::SetInt(Quest.GetSaveKey(), m_Progress);
    // The count may pass the goal: with a goal of 10, 8 and 5 more are kept as 13.
    if (m_Progress >= Quest.Goal) {
        State = QuestState::Claimable;
        OnTaskCompleted.Raise();
    }
}
