/*
 * Marks timed quests as claimed and adds their quest points to a statistic. The set is parsed from
 * the user data record, changed in memory and written back only if a quest was accepted; the reply
 * lists the accepted ids.
 */
#include "contract/QuestSet.h"
#include "server/frame/Context.h"

#include <algorithm>

namespace server {
namespace {

/// Progress is kept on the device, so any unclaimed quest of the set is accepted. The game grants the rewards.
Json ClaimTimedQuests(Context& call) {
    const QuestType type = call.Args().Bool("daily") ? QuestType::DAILY : QuestType::WEEKLY;
    const char* key = GameStatics::GetQuestsBackendKey(type);
    Records records = call.Caller().UserData();
    std::vector<QuestSet::Entry> quests = QuestSet::Parse(records.Get(key));

    std::vector<int> accepted;
    for (const int id : call.Args().Ints("questIds", 0, kMaxInt)) {
        const auto quest = std::ranges::find(quests, id, &QuestSet::Entry::Id);
        // The exchange marks the quest while testing its old state, so of the ids 7 and 7 only the
        // first is accepted. Unknown ids are skipped.
        if (quest != quests.end() && std::exchange(quest->State, QuestState::Claimed) != QuestState::Claimed)
            accepted.push_back(id);
    }
    if (!accepted.empty()) {
        records.Set(key, QuestSet::Format(quests));
        // Three accepted quests add three times PointsPerQuest.
        call.Caller().Statistics().Add(GameStatics::GetQuestPointBackendKey(type),
                                       QuestSet::PointsPerQuest * static_cast<int>(accepted.size()));
    }
    return {{"response", accepted}};
}

void Define(Registry& registry) {
    registry.ServerFunction(BackendFunctions::ClaimTimedQuests, ClaimTimedQuests);
}

const Topic QuestClaimsTopic("quest-claims", Define);

} // namespace
} // namespace server
