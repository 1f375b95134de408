#pragma once

#include "contract/QuestSet.h"

class Achievement;

/// An achievement, and how far the player has come with it.
struct AchievementData {
    const ::Achievement* Achievement = nullptr;
    QuestState State = QuestState::Progress;
};
