/*
 * Plays a queue of rewards through one view. ShowObtained replaces the queue, and
 * SkipObtainableClick, called there and on each tap, starts PresentNext for the reward in front or
 * hides the view when none is left.
 */
#include "rewards/presentation/ObtainItemUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/effects/WidgetMotion.h"
#include "rewards/tile/LootItemUI.h"

void ObtainItemUI::OnCreate() {
    m_Skip.OnClicked.Subscribe(this, &ObtainItemUI::SkipObtainableClick);
}

void ObtainItemUI::ShowObtained(Obtainable reward) {
    ShowObtained(Obtainables{std::move(reward)});
}

void ObtainItemUI::ShowObtained(const Obtainables& rewards) {
    if (rewards.empty())
        return;
    m_ItemsToShow.assign(rewards.begin(), rewards.end());
    SkipObtainableClick();
}

void ObtainItemUI::SkipObtainableClick() {
    // Ends a PresentNext that still awaits a clip, which could otherwise hide the view while the
    // next reward is on show.
    StopAllRoutines();
    m_HideClip.Stop();
    if (m_ItemsToShow.empty())
        m_View.Hide();
    else
        Start(PresentNext());
}

Routine ObtainItemUI::PresentNext() {
    const Obtainable reward = m_ItemsToShow.front();
    m_ItemsToShow.pop_front();
    GameAudio::PlaySound("reward");
    m_View.Set({{"reward", LootItemUI::Row(*reward)}, {"waiting", m_ItemsToShow.size()}});
    if (m_RewardEffects)
        m_RewardEffects->Destroy();
    m_RewardEffects = &Instantiate(
        "RewardEffects",
        [this](SceneObject& effects) {
            effects.Add<OnEnableCopyImageColor>(m_View, "rewardSparks", "rewardShineHalo");
            effects.Add<FadeInImage>(m_View, "rewardIcon");
        },
        &Object());
    m_View.Show();
    co_await m_ShowClip.PlayToEnd();
    // Of three rewards the first two stop here with the view still open.
    if (!m_ItemsToShow.empty())
        co_return;
    co_await m_HideClip.PlayToEnd();
    m_View.Hide();
}
