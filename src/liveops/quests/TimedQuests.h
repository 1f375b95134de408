#pragma once

#include "contract/QuestType.h"
#include "engine/scene/Component.h"
#include "liveops/quests/ActiveQuest.h"
#include "rewards/obtainables/Obtainable.h"

#include <list>
#include <map>

struct TimedContentResetResult;

/// The player's daily and weekly quests: drawn at each reset, followed until they are done, and claimed.
class TimedQuests : public Component {
public:
    static constexpr size_t MaxQuests = 9;

    /// With true when the sets were drawn or loaded, and false when only states have changed.
    Event<bool> OnQuestStateChanged;
    Event<const DailyQuest&> OnQuestCompleted;

    const std::list<ActiveQuest>& GetActiveQuests(QuestType type) const { return m_ActiveQuests.at(type); }
    /// The ids of those that wait to be claimed.
    std::vector<int> GetClaimable(QuestType type) const;
    bool HasUnclaimedQuests(QuestType type) const { return !GetClaimable(type).empty(); }
    /// Of both sets.
    int GetNonClaimedQuestsAmount() const;

    /// Claims those of `ids` that are claimable; with none, nothing is sent and `onAnswer` is not called. `onAnswer`
    /// gets one reward for each that the backend accepted.
    void ClaimRewards(QuestType type, const std::vector<int>& ids, Callback<const Obtainables&> onAnswer);

private:
    void OnCreate() override;
    void OnGotTimedResetResult(const TimedContentResetResult& result);
    void RollNewQuests(QuestType type);
    /// Written again from the set as it then is, for as long as the write fails.
    void SaveActiveQuests(QuestType type);
    void LoadActiveQuests(QuestType type);
    void AddQuest(QuestType type, const DailyQuest& quest, QuestState state);
    void OnClaimAnswered(QuestType type, const std::vector<int>& sent, const std::vector<int>& accepted,
                         const Callback<const Obtainables&>& onAnswer);

    std::map<QuestType, std::list<ActiveQuest>> m_ActiveQuests;
};
