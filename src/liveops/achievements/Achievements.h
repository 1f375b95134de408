#pragma once

#include "engine/scene/Component.h"
#include "liveops/achievements/AchievementData.h"

#include <deque>

struct AchievementUpdateData;
struct AchievementsProgressData;
struct CombinedInfo;

/// The player's achievements. Every change first reads the backend's record afresh, so that each is earned and claimed
/// only once, and so the changes run one at a time.
class Achievements : public Component {
public:
    /// In the catalog's order; empty until the login.
    std::vector<AchievementData> AchievementsData;
    Event<> OnStateChanged;

    bool IsClaimableQuests() const;
    void SetClaimable(std::vector<int> ids);
    /// Grants the rewards of those that the backend's record has as claimable; false when it has none of them.
    void Claim(std::vector<int> ids, Callback<bool> onResult);

private:
    /// A change that waits for its turn.
    struct Operation {
        std::function<void(AchievementsProgressData&)> Apply;
        /// Hears of a record that cannot be read. Without it, the read is repeated.
        std::function<void()> GiveUp{};
    };

    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void OnReported(const AchievementUpdateData& report);
    void Enqueue(Operation operation);
    Routine RunOperations();
    void RecordClaimable(AchievementsProgressData& record, const std::vector<int>& ids);
    void RecordClaim(AchievementsProgressData& record, const std::vector<int>& ids, Callback<bool> onResult);
    AchievementData& GetData(int id);

    std::deque<Operation> m_Operations;
    RoutineHandle m_Running;
};
