#pragma once

#include "liveops/quests/DailyQuest.h"

#include <vector>

class ContentNode;

/// The daily or the weekly quests, and what their points buy.
struct QuestGroup {
    std::vector<std::unique_ptr<DailyQuest>> Quests;
    Obtainable BonusReward;
    std::string PointIcon;
    /// The colour of its cards.
    std::string Ramp;

    QuestGroup(const ContentNode& file, QuestType type);
};

/// The quests of content/quests.
class QuestCatalog {
public:
    QuestCatalog();

    static const QuestCatalog& Get();

    const QuestGroup& GetGroup(QuestType type) const { return type == QuestType::DAILY ? m_Daily : m_Weekly; }
    /// Null for an unknown id.
    const DailyQuest* GetQuest(int id) const;

private:
    QuestGroup m_Daily;
    QuestGroup m_Weekly;
};
