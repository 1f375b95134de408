/*
 * Registers the player's progress in level rewards, achievements, quest points and quests. Only
 * the quests are marked as changing with time; the others are lasting.
 */
#include "drive/Holdings.h"
#include "engine/core/Enum.h"
#include "liveops/achievements/Achievement.h"
#include "liveops/achievements/Achievements.h"
#include "liveops/levels/LevelRewardsBattlePass.h"
#include "liveops/levels/Levels.h"
#include "liveops/quests/DailyQuest.h"
#include "liveops/quests/QuestPoints.h"
#include "liveops/quests/TimedQuests.h"

namespace {

using Json = nlohmann::json;

// The levels keep the order of `row`, and arrays compare in order; a row with nothing claimed
// gives an empty array rather than null.
Json ListClaimedLevels(const std::vector<TrophyReward>& row) {
    Json levels = Json::array();
    for (const TrophyReward& reward : row) {
        if (reward.IsClaimed)
            levels.push_back(reward.Level);
    }
    return levels;
}

const DriveHolding kLevelRewards("levelRewards", [] {
    return Json{{"free", ListClaimedLevels(Find<Levels>()->Rewards)},
                {"premium", ListClaimedLevels(Find<Levels>()->RewardsPremium)},
                {"pass", Find<LevelRewardsBattlePass>()->IsOwned}};
});

const DriveHolding kAchievements("achievements", [] {
    Json states = Json::object();
    for (const auto& [achievement, state] : Find<Achievements>()->AchievementsData) {
        // Achievements still in progress are left out, so a missing key means just that, and
        // finishing one adds a key.
        if (state != QuestState::Progress)
            states[std::to_string(achievement->Id)] = EnumName(state);
    }
    return states;
});

const DriveHolding kQuestPoints("questPoints", [] {
    return Json{{"daily", Find<QuestPoints>()->GetPoints(QuestType::DAILY)},
                {"weekly", Find<QuestPoints>()->GetPoints(QuestType::WEEKLY)}};
});

// Daily and weekly quests share one object, so an id found in both would keep the weekly entry.
// The value is the quest's progress while it runs and the name of its state afterwards.
Json ListQuests() {
    Json quests = Json::object();
    for (const QuestType type : {QuestType::DAILY, QuestType::WEEKLY}) {
        for (const ActiveQuest& active : Find<TimedQuests>()->GetActiveQuests(type)) {
            quests[std::to_string(active.Quest.ID)] =
                active.State == QuestState::Progress ? active.Quest.GetProgress(active) : EnumName(active.State);
        }
    }
    return quests;
}

const DriveHolding kQuests("quests", ListQuests, DriveHolding::Kind::ChangesWithTime);

} // namespace
