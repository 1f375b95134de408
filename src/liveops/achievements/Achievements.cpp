/*
 * Keeps each achievement's state in step with a record on the backend. The login fills the list;
 * match reports then turn goals claimable, and the player's claims turn them claimed and pay the
 * rewards. Neither change is made directly: both are queued as operations, and a single routine
 * takes them in order, reads the record, lets the operation edit and save it, and waits for the
 * gateway to finish before the next read. The record decides what may be claimed, while the list
 * in memory serves the screens.
 */
#include "liveops/achievements/Achievements.h"

#include "contract/GameStatics.h"
#include "contract/JsonRecord.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "liveops/achievements/Achievement.h"
#include "match/achievements/MatchAchievements.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

#include <algorithm>

/// One entry of the stored record.
struct AchievementProgressData {
    int Id = 0;
    QuestState State = QuestState::Progress;
};
DEFINE_JSON_RECORD(AchievementProgressData, Id, State);

/// The stored record, which also keeps the entries of achievements that this version does not know.
struct AchievementsProgressData {
    std::vector<AchievementProgressData> Data;

    /// The last entry of an id counts.
    QuestState GetState(int id) const {
        // Searches from the back: with Claimable and later Claimed stored for one id, the answer
        // is Claimed. An id without an entry is still in progress.
        const auto entry = std::ranges::find(Data.rbegin(), Data.rend(), id, &AchievementProgressData::Id);
        return entry == Data.rend() ? QuestState::Progress : entry->State;
    }

    void SetState(int id, QuestState state) {
        // Removes every older entry of the id, so that exactly one is left.
        std::erase_if(Data, [id](const AchievementProgressData& entry) { return entry.Id == id; });
        Data.push_back({id, state});
    }
};
DEFINE_JSON_RECORD(AchievementsProgressData, Data);

namespace {

constexpr float kRetrySeconds = 2;

// Text that does not parse counts as an empty record, in which every achievement is in progress.
AchievementsProgressData Parse(const std::optional<std::string>& text) {
    return ParseRecord<AchievementsProgressData>(text.value_or("")).value_or(AchievementsProgressData{});
}

// Writes the whole record and not just the change, so `record` must come from a fresh read or
// newer entries would be lost. Without `onResult` the caller does not hear how the write went.
void SaveProgressData(const AchievementsProgressData& record, AnswerCallback onResult = {}) {
    Find<BackendAPI>()->CloudUpdatePlayerData(GameStatics::KEY_ACHIEVEMENTS, FormatRecord(record), std::move(onResult),
                                              {}, true);
}

/// Leaves `record` empty when the backend cannot be reached.
Routine Fetch(std::optional<AchievementsProgressData>* record) {
    // The callbacks refer to locals of this routine and are bound to `request`, which lives in the
    // same frame.
    Tracked request;
    bool isAnswered = false;
    const auto onRead = [&](const DataResult& result) {
        *record = Parse(result.Find(GameStatics::KEY_ACHIEVEMENTS));
        isAnswered = true;
    };
    Find<BackendAPI>()->GetUserReadOnlyData(Find<BackendAuthentication>()->GetPlayerId(),
                                            {GameStatics::KEY_ACHIEVEMENTS}, {&request, onRead},
                                            {&request, [&] { isAnswered = true; }});
    // A failure ends the wait as well; the caller tells the two apart by whether `record` was
    // filled.
    co_await Until([&] { return isAnswered; });
}

} // namespace

void Achievements::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Achievements::OnAuthenticated);
    MatchAchievements::OnReported().Subscribe(this, &Achievements::OnReported);
}

void Achievements::OnAuthenticated(const CombinedInfo& info) {
    const AchievementsProgressData record = Parse(info.FindReadOnlyData(GameStatics::KEY_ACHIEVEMENTS));
    // The list is rebuilt from the catalog, so a repeated login does not double it, and stored ids
    // that the catalog lacks get no entry.
    AchievementsData.clear();
    for (const auto& achievement : Achievement::All())
        AchievementsData.push_back({achievement.get(), record.GetState(achievement->Id)});
}

void Achievements::OnReported(const AchievementUpdateData& report) {
    std::vector<int> met;
    for (const auto& [achievement, state] : AchievementsData) {
        // Goals already claimable or claimed are not tested again. The state changes only when the
        // queued operation runs, so until then a second report can queue the same id.
        if (state == QuestState::Progress && achievement->Trigger(report))
            met.push_back(achievement->Id);
    }
    SetClaimable(std::move(met));
}

bool Achievements::IsClaimableQuests() const {
    return std::ranges::count(AchievementsData, QuestState::Claimable, &AchievementData::State) > 0;
}

void Achievements::SetClaimable(std::vector<int> ids) {
    if (ids.empty())
        return;
    Log::Info("[Achievements] SetClaimable: {}", ids.size());
    // Has no GiveUp, so an earned achievement waits until the record can be read. The ids are
    // copied because the operation runs after this call has returned.
    Enqueue({[this, ids](AchievementsProgressData& record) { RecordClaimable(record, ids); }});
}

void Achievements::Claim(std::vector<int> ids, Callback<bool> onResult) {
    if (ids.empty())
        return onResult(false);
    // With a GiveUp, an unreadable record ends the claim with false instead of keeping the player
    // waiting.
    Enqueue({[this, ids, onResult](AchievementsProgressData& record) { RecordClaim(record, ids, onResult); },
             [onResult] { onResult(false); }});
}

void Achievements::Enqueue(Operation operation) {
    m_Operations.push_back(std::move(operation));
    // A running routine reaches the new operation by itself. A second one would read the record
    // while the first is still changing it.
    if (!m_Running.IsRunning())
        m_Running = Start(RunOperations());
}

Routine Achievements::RunOperations() {
    while (!m_Operations.empty()) {
        // Declared inside the loop, so each pass starts empty and no operation works on the record
        // of the one before.
        std::optional<AchievementsProgressData> record;
        co_await Fetch(&record);
        // The operation stays at the front and is tried again after the pause, so those behind it
        // wait too and the order is kept.
        if (!record && !m_Operations.front().GiveUp) {
            co_await RealSeconds(kRetrySeconds);
            continue;
        }
        // Moved into a local, as pop_front destroys the queue's element before it is used.
        const Operation operation = std::move(m_Operations.front());
        m_Operations.pop_front();
        record ? operation.Apply(*record) : operation.GiveUp();
        // A read would overtake a write that still waits in the gateway.
        co_await Find<BackendAPI>()->RequestsFinished();
    }
}

void Achievements::RecordClaimable(AchievementsProgressData& record, const std::vector<int>& ids) {
    bool isAbandoned = false;
    for (const int id : ids) {
        GetData(id).State = QuestState::Claimable;
        // An entry for the id means that it was recorded before. As the last entry counts, saving
        // Claimable after a Claimed would let the rewards be claimed again, so the record is then
        // not written.
        if (std::ranges::count(record.Data, id, &AchievementProgressData::Id) > 0)
            isAbandoned = true;
        record.Data.push_back({id, QuestState::Claimable});
    }
    if (isAbandoned)
        return Log::Warning("[Achievements] SetClaimable: ABORT");
    SaveProgressData(record);
    OnStateChanged.Raise();
}

void Achievements::RecordClaim(AchievementsProgressData& record, const std::vector<int>& ids, Callback<bool> onResult) {
    std::vector<int> claimed;
    for (const int id : ids) {
        // Asks the backend's record, not the list in memory. An id given twice is claimed once,
        // since the first pass has already turned it Claimed. Ids that are not claimable are
        // passed over, and the rest still go through.
        if (record.GetState(id) == QuestState::Claimable) {
            record.SetState(id, QuestState::Claimed);
            claimed.push_back(id);
        }
    }
    if (claimed.empty())
        return onResult(false);
    // The achievements turn Claimed and give their rewards with the accepted write, not with any answer: a write that
    // the server refused would be reported as a claim, and the next login, finding them still claimable, would give
    // the rewards again.
    const auto onSaved = [this, claimed, onResult](const CloudAnswer& answer) {
        if (answer.IsSuccess()) {
            Obtainables rewards;
            for (const int id : claimed) {
                AchievementData& data = GetData(id);
                data.State = QuestState::Claimed;
                rewards.insert(rewards.end(), data.Achievement->Rewards.begin(), data.Achievement->Rewards.end());
            }
            // The rewards of all the claimed achievements are granted in one call, before
            // listeners and the caller hear of the claim.
            ObtainableHelper::ObtainItems(rewards);
            OnStateChanged.Raise();
        }
        onResult(answer.IsSuccess());
    };
    SaveProgressData(record, {this, onSaved});
}

AchievementData& Achievements::GetData(int id) {
    const auto data = std::ranges::find(AchievementsData, id, [](const auto& entry) { return entry.Achievement->Id; });
    // An unknown id gives the index one past the last entry, for which `at` throws instead of
    // returning a wrong achievement.
    return AchievementsData.at(data - AchievementsData.begin());
}
