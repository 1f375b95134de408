/*
 * Picks the lesson for the launched adventure stage and, where a reward is to be taught, waits for
 * the result screen. The path runs from OnCreate through Teach to HoldForReward, which locks the
 * screen's buttons and points at the won item, and ends in OnEquipShown, which unlocks them.
 * m_Reward is set for just that stretch, and IsEquipOngoing reads it.
 */
#include "tutorial/adventure/AdventureTutorial.h"

#include "engine/core/Log.h"
#include "hud/finish/FinishUI.h"
#include "items/equipment/EquipItemUI.h"
#include "modes/adventure/Adventure.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/pointer/PointerFinger.h"

void AdventureTutorial::OnCreate() {
    const Adventure& adventure = *Find<Adventure>();
    const auto isFirstTryAt = [&](int id) {
        return adventure.LaunchedStageId == id && !adventure.IsLevelCompleted(id);
    };
    // This branch goes by the first level's completion and not by the launched stage; the later
    // ones need their own stage to be launched and not yet completed.
    if (!adventure.IsFirstLevelCompleted()) {
        TutorialProgress::DispatchStep(TutorialStep::FirstStageOpened);
        Teach(ObtainableKind::Wearable);
    } else if (isFirstTryAt(Adventure::SkillTutorialLevelId)) {
        TutorialProgress::DispatchStep(TutorialStep::SecondStageOpened);
    } else if (isFirstTryAt(Adventure::LastTutorialLevelId)) {
        TutorialProgress::DispatchStep(TutorialStep::ThirdStageOpened);
        Teach(ObtainableKind::Companion);
    }
}

void AdventureTutorial::Teach(ObtainableKind kind) {
    Find<FinishUI>()->OnLootShown.Subscribe(this, [this, kind](const Obtainables& rewards) {
        // A defeat leaves the subscription in place, so the lesson still waits for a win.
        if (Find<FinishUI>()->IsWin())
            HoldForReward(kind, rewards);
    });
}

void AdventureTutorial::HoldForReward(ObtainableKind kind, const Obtainables& rewards) {
    FinishUI& result = *Find<FinishUI>();
    // One win is enough: without this, loot shown again would start the lesson a second time.
    result.OnLootShown.Unsubscribe(this);
    if (kind == ObtainableKind::Wearable)
        TutorialProgress::DispatchStep(TutorialStep::FirstLootShown);
    // One that found no room in the inventory could not be opened.
    const auto found = std::ranges::find_if(
        rewards, [kind](const Obtainable& reward) { return reward->GetKind() == kind && reward->IsOwned(); });
    // With nothing to open, the buttons must stay free, since OnEquipShown is what releases them.
    if (found == rewards.end())
        return;

    m_Reward = *found;
    Log::Info("[AdventureTutorial] {}", m_Reward->GetName());
    Find<PointerFinger>()->Show({result.GetItemName(*m_Reward)});
    Find<EquipItemUI>()->OnShown.Subscribe(this, &AdventureTutorial::OnEquipShown);
    result.HoldButtons(true);
}

void AdventureTutorial::OnEquipShown() {
    Find<EquipItemUI>()->OnShown.Unsubscribe(this);
    Find<PointerFinger>()->Hide();
    Find<FinishUI>()->HoldButtons(false);

    // The exchange empties m_Reward while the old reward is asked for its kind, so IsEquipOngoing
    // is false from here on. The reward cannot be null, as HoldForReward sets it before
    // subscribing this handler.
    if (std::exchange(m_Reward, nullptr)->GetKind() == ObtainableKind::Wearable)
        return TutorialProgress::DispatchStep(TutorialStep::WearableOpened);
    TutorialProgress::DispatchStep(TutorialStep::CompanionOpened);
    TutorialProgress::DispatchFinish();
}
