#pragma once

#include "contract/QuestSet.h"
#include "engine/core/Event.h"

class DailyQuest;

/// A quest of the player's current set. Its progress is kept on the device, and it stops listening when it is dropped.
class ActiveQuest : public Tracked {
public:
    const DailyQuest& Quest;
    QuestState State;
    Event<> OnTaskCompleted;

    /// Takes up the stored progress, which may already make it claimable.
    ActiveQuest(const DailyQuest& quest, QuestState state);
    ActiveQuest(const ActiveQuest&) = delete;

    int GetProgressValue() const { return m_Progress; }

    /// Both count only while it is in progress.
    void Advance(int amount = 1) { RaiseTo(m_Progress + amount); }
    void RaiseTo(int progress);

private:
    int m_Progress = 0;
};
