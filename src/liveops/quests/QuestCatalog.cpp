/*
 * Loads the daily and the weekly file into two groups and finds quests by id across both, so an id
 * has to be unique over the two files together.
 */
#include "liveops/quests/QuestCatalog.h"

#include "engine/content/Content.h"
#include "rewards/obtainables/ObtainableCatalog.h"

#include <fmt/format.h>

QuestGroup::QuestGroup(const ContentNode& file, QuestType type)
    : BonusReward(ObtainableCatalog::Read(file["BonusReward"])),
      PointIcon(file["PointIcon"].Sprite()),
      Ramp(file.Get<std::string>("Ramp")) {
    // A quest's node does not say which file it stands in, so the type is set here, after the
    // quest is built.
    for (const ContentNode& node : file["Quests"].Items())
        Quests.emplace_back(DailyQuest::Read(node))->Type = type;
    // Has to come after every read above, or fields still to be read would count as unread.
    file.RejectUnreadFields();
}

QuestCatalog::QuestCatalog()
    : m_Daily(Content::Load("quests/daily.json"), QuestType::DAILY),
      m_Weekly(Content::Load("quests/weekly.json"), QuestType::WEEKLY) {
    for (const QuestGroup* group : {&m_Daily, &m_Weekly}) {
        for (const auto& quest : group->Quests) {
            // GetQuest gives the first match, daily before weekly. If both files use id 5, the
            // weekly quest gets the daily one back instead of itself, and loading fails.
            if (GetQuest(quest->ID) != quest.get())
                throw ContentError(fmt::format("quests: two quests have the id {}", quest->ID));
        }
    }
}

const QuestCatalog& QuestCatalog::Get() {
    return Content::Catalog<QuestCatalog>();
}

const DailyQuest* QuestCatalog::GetQuest(int id) const {
    for (const QuestGroup* group : {&m_Daily, &m_Weekly}) {
        for (const auto& quest : group->Quests) {
            if (quest->ID == id)
                return quest.get();
        }
    }
    return nullptr;
}
