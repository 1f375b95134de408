/*
 * Adds a stack of gold at a fixed real-time interval up to a cap, and credits the pile on a claim.
 * The accrual starts with the login payload, which also restores the stored count. Saves are
 * batched: after several unsaved intervals, sooner on entering the main menu, and at once on a
 * claim.
 */
#include "liveops/idle/IdleRewards.h"

#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "engine/scene/Scenes.h"
#include "liveops/daily/DailyCatalog.h"
#include "rewards/obtainables/ObtainableAsset.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneNames.h"

namespace {

// The counter must exceed this, so the save falls on the sixth unsaved interval, after 6 * 120 =
// 720 seconds.
constexpr int kMaxUnsavedIntervals = 5;
constexpr int kMaxUnsavedIntervalsInMenu = 2;

} // namespace

Obtainable IdleRewards::GetReward(int stacks) {
    const ObtainableAsset& stack = *DailyCatalog::Get().IdleStack->As<ObtainableAsset>();
    return stack.CopyWithAmount(stack.Amount * stacks);
}

void IdleRewards::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &IdleRewards::OnAuthenticated);
    Scenes::OnLoaded().Subscribe(this, &IdleRewards::OnSceneLoaded);
}

void IdleRewards::OnAuthenticated(const CombinedInfo& info) {
    if (const auto stored = info.FindReadOnlyData(GameStatics::KEY_IDLE_GOLD_STACKS))
        // Not below 0 either: a negative count would have to be waited off before any gold came.
        m_Stacks = std::clamp(TextParsing::ParseInt(*stored).value_or(0), 0, MaxStacks);
    // A further payload must end the running loop first, or two loops would add stacks side by
    // side.
    m_Timer.Stop();
    m_Timer = Start(Accrue());
}

void IdleRewards::OnSceneLoaded(const std::string& scene) {
    if (scene == SceneNames::MainMenu && m_IntervalsWithoutSave > kMaxUnsavedIntervalsInMenu)
        Save();
}

Routine IdleRewards::Accrue() {
    while (true) {
        co_await RealSeconds(UpdateIntervalSeconds);
        m_Stacks = std::min(m_Stacks + 1, MaxStacks);
        if (++m_IntervalsWithoutSave > kMaxUnsavedIntervals)
            Save();
        OnRewardsUpdated.Raise();
    }
}

void IdleRewards::ClaimRewards() {
    // The pile is emptied before the reward is credited, so code that reacts to the credit already
    // reads 0 stacks.
    if (const int stacks = std::exchange(m_Stacks, 0); stacks > 0)
        GetReward(stacks)->Obtain();
    Save();
    OnRewardsUpdated.Raise();
    OnClaimed.Raise();
}

void IdleRewards::Save() {
    m_IntervalsWithoutSave = 0;
    // Sent once: a failed write is made good by the next save.
    Find<BackendAPI>()->CloudUpdatePlayerData(GameStatics::KEY_IDLE_GOLD_STACKS, std::to_string(m_Stacks), {},
                                              {this, [] {}}, true);
}
