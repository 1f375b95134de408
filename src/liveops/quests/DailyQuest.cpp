/*
 * Reads the fields that all kinds share and gives the level gate and progress text that a kind may
 * override.
 */
#include "liveops/quests/DailyQuest.h"

#include "engine/content/Content.h"
#include "liveops/levels/Levels.h"
#include "liveops/quests/ActiveQuest.h"
#include "rewards/obtainables/ObtainableCatalog.h"

#include <fmt/format.h>

// The id is part of the save key: prefix dq_dk_ and id 7 keep the progress under dq_dk_7, and
// changing either one loses sight of it.
DailyQuest::DailyQuest(const ContentNode& node, std::string_view saveKeyPrefix, int aboveLevel)
    : ID(node.Get<int>("Id")),
      QuestName(node.Get<std::string>("Name")),
      Reward(ObtainableCatalog::Read(node["Reward"])),
      IsPermanent(node.Get("IsPermanent", false)),
      m_SaveKey(saveKeyPrefix.empty() ? "" : fmt::format("{}{}", saveKeyPrefix, ID)),
      m_AboveLevel(aboveLevel) {}

bool DailyQuest::CanBeLaunched() const {
    return Find<Levels>()->GetLevel() > m_AboveLevel;
}

std::string DailyQuest::GetProgress(const ActiveQuest& attempt) const {
    return fmt::format("{}/{}", GetProgressValue(attempt), Goal);
}

int DailyQuest::GetProgressValue(const ActiveQuest& attempt) const {
    return attempt.GetProgressValue();
}
