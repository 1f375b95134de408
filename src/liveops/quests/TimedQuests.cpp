/*
 * Holds the daily and weekly sets in memory and tracks each quest as in progress, claimable or
 * claimed. The reset result decides for each type whether a new set is drawn and saved or the
 * stored one is read back. A claim marks quests and adds points at once; the backend's answer then
 * grants rewards and takes back the points of refused quests. Listeners learn of changes through
 * OnQuestStateChanged.
 */
#include "liveops/quests/TimedQuests.h"

#include "contract/GameStatics.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "liveops/quests/QuestCatalog.h"
#include "liveops/quests/QuestPoints.h"
#include "liveops/reset/TimedContentHandler.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void TimedQuests::OnCreate() {
    // Both keys must exist before a set is used, since the sets are read with at(), which throws
    // on a missing key.
    for (const QuestType type : {QuestType::DAILY, QuestType::WEEKLY})
        m_ActiveQuests.try_emplace(type);
    Find<TimedContentHandler>()->OnGotResult.Subscribe(this, &TimedQuests::OnGotTimedResetResult);
}

std::vector<int> TimedQuests::GetClaimable(QuestType type) const {
    std::vector<int> ids;
    for (const ActiveQuest& active : GetActiveQuests(type)) {
        if (active.State == QuestState::Claimable)
            ids.push_back(active.Quest.ID);
    }
    return ids;
}

int TimedQuests::GetNonClaimedQuestsAmount() const {
    int amount = 0;
    for (const auto& [type, quests] : m_ActiveQuests) {
        for (const ActiveQuest& active : quests)
            amount += active.State != QuestState::Claimed;
    }
    return amount;
}

void TimedQuests::OnGotTimedResetResult(const TimedContentResetResult& result) {
    result.ResetDaily ? RollNewQuests(QuestType::DAILY) : LoadActiveQuests(QuestType::DAILY);
    result.ResetWeekly ? RollNewQuests(QuestType::WEEKLY) : LoadActiveQuests(QuestType::WEEKLY);
    // Raised once, after both sets are ready, so a listener that reads both does not find one of
    // them stale.
    OnQuestStateChanged.Raise(true);
}

void TimedQuests::RollNewQuests(QuestType type) {
    std::list<ActiveQuest>& quests = m_ActiveQuests.at(type);
    quests.clear();

    std::vector<const DailyQuest*> available;
    for (const auto& quest : QuestCatalog::Get().GetGroup(type).Quests) {
        // Progress is cleared for the whole group, drawn or not, so a quest drawn in a later set
        // does not resume an old count.
        Prefs::Delete(quest->GetSaveKey());
        // Permanent quests are added without a look at MaxQuests but use up its places: with 2 of
        // them, at most 7 others are drawn.
        if (quest->IsPermanent)
            AddQuest(type, *quest, QuestState::Progress);
        else if (quest->CanBeLaunched())
            available.push_back(quest.get());
    }
    // A drawn quest leaves the pool, so none comes twice, and a pool that runs out early gives a
    // shorter set.
    while (quests.size() < MaxQuests && !available.empty()) {
        const DailyQuest* drawn = Dice().Pick(available);
        std::erase(available, drawn);
        AddQuest(type, *drawn, QuestState::Progress);
    }

    // Were the game killed with the new set saved and the old progress not yet cleared, that would count again.
    Prefs::Save();
    SaveActiveQuests(type);
}

void TimedQuests::SaveActiveQuests(QuestType type) {
    std::vector<QuestSet::Entry> entries;
    for (const ActiveQuest& active : m_ActiveQuests.at(type))
        entries.push_back({active.Quest.ID, active.State});
    Find<BackendAPI>()->CloudUpdatePlayerData(GameStatics::GetQuestsBackendKey(type), QuestSet::Format(entries), {},
                                              {this, [this, type] { SaveActiveQuests(type); }}, false);
}

void TimedQuests::LoadActiveQuests(QuestType type) {
    // AddQuest appends, so loading over a filled set would duplicate its quests.
    if (!GetActiveQuests(type).empty())
        return Log::Info("[TimedQuests] {} Quests are already loaded!", EnumName(type));
    const auto record = Find<BackendAuthentication>()->Info().FindUserData(GameStatics::GetQuestsBackendKey(type));
    // A missing record is parsed as an empty text, and ids that the catalog does not know are
    // dropped.
    for (const auto& [id, state] : QuestSet::Parse(record.value_or(""))) {
        if (const DailyQuest* quest = QuestCatalog::Get().GetQuest(id))
            AddQuest(type, *quest, state);
    }
}

void TimedQuests::AddQuest(QuestType type, const DailyQuest& quest, QuestState state) {
    // Elements of a std::list stay in place when others are added, so the reference passed to
    // Launch stays valid until the set is cleared.
    ActiveQuest& active = m_ActiveQuests.at(type).emplace_back(quest, state);
    // A claimable or claimed quest has nothing left to follow, so it is neither launched nor
    // subscribed to.
    if (active.State != QuestState::Progress)
        return;
    quest.Launch(active);
    active.OnTaskCompleted.Subscribe(this, [this, &quest] {
        OnQuestCompleted.Raise(quest);
        OnQuestStateChanged.Raise(false);
    });
}

void TimedQuests::ClaimRewards(QuestType type, const std::vector<int>& ids, Callback<const Obtainables&> onAnswer) {
    // Only quests that wait to be claimed are sent: one still in progress or already claimed would count its points
    // locally a second time, and the next spending of points would write them to the server as earned.
    std::vector<int> sent;
    for (ActiveQuest& active : m_ActiveQuests.at(type)) {
        if (active.State == QuestState::Claimable && std::ranges::count(ids, active.Quest.ID) > 0) {
            // Marked before the request leaves, so a second call during the wait finds the quest
            // claimed and does not send it.
            active.State = QuestState::Claimed;
            sent.push_back(active.Quest.ID);
        }
    }
    if (sent.empty())
        return;
    const auto onAnswered = [this, type, sent, onAnswer](const CloudAnswer& answer) {
        const std::vector<int> none;
        // An answer without a result, or without a response entry in it, counts as nothing
        // accepted, so the points of all sent quests are taken back.
        OnClaimAnswered(type, sent, answer.HasResult() ? answer.Result().value("response", none) : none, onAnswer);
    };
    Find<BackendAPI>()->CloudClaimTimedQuests(sent, type == QuestType::DAILY, {this, onAnswered});
    // Added for all sent quests before the answer decides: with 3 sent and 1 refused, one quest's
    // share is taken back later.
    Find<QuestPoints>()->AddPoints(type, QuestSet::PointsPerQuest * static_cast<int>(sent.size()), false);
}

void TimedQuests::OnClaimAnswered(QuestType type, const std::vector<int>& sent, const std::vector<int>& accepted,
                                  const Callback<const Obtainables&>& onAnswer) {
    Obtainables rewards;
    for (const int id : accepted) {
        if (const DailyQuest* quest = QuestCatalog::Get().GetQuest(id))
            rewards.push_back(quest->Reward);
    }
    // The points of a refused quest are taken back: kept, the next spending of points would write them to the server's
    // balance, which would then hold points that no claim earned.
    for (const int id : sent) {
        if (std::ranges::count(accepted, id) == 0)
            Find<QuestPoints>()->TakeBackPoints(type, QuestSet::PointsPerQuest);
    }
    // The grant uses the merged list, while the callback gets the unmerged one, since
    // TimedQuestsUI compares the number of rewards with the number of ids.
    ObtainableHelper::ObtainItems(ObtainableHelper::MergeItems(rewards));
    onAnswer(rewards);
    OnQuestStateChanged.Raise(false);
}
