/*
 * Offers the prize wheel and settles each spin. A click leads to a free spin, a video or a
 * refusal; both kinds of spin pass through Spin, which draws the prize from Spinner, uses up the
 * spin and hands over the reward. Spinner's events then drive the angle and the final celebration.
 * Refresh derives the displayed state anew from LuckySpin and Spinner, so the panel keeps no copy
 * of it.
 */
#include "liveops/spin/LuckySpinUI.h"

#include "engine/core/Enum.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "foundation/time/DateTimeUtility.h"
#include "liveops/spin/Spinner.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"
#include "session/services/AdCooldowns.h"

namespace {

constexpr float kRefreshSeconds = 1;

} // namespace

void LuckySpinUI::OnCreate() {
    m_Spinner = Find<Spinner>();
    m_Spinner->OnTurned.Subscribe(this, [this](float angle) { m_View.Set("angle", angle); });
    m_Spinner->OnSpinFinished.Subscribe(this, &LuckySpinUI::OnSpinFinished);
    m_Video.OnResult.Subscribe(this, &LuckySpinUI::OnVideoResult);
    m_Entry.OnClicked.Subscribe(this, &LuckySpinUI::Open);
    m_SpinButton.OnClicked.Subscribe(this, &LuckySpinUI::SpinClick);
    m_Entry.Show();
    // Runs while the panel is closed too, since the menu entry has to draw attention as soon as a
    // free spin falls due.
    Every(
        0, kRefreshSeconds, [this] { Refresh(); }, QuietSeconds);
}

void LuckySpinUI::Open() {
    std::vector<ui::Props> prizes;
    for (const WeightedSpin& prize : LuckySpinCatalog::Get().WeightedSpins)
        prizes.push_back(LootItemUI::Row(*prize.Reward));
    m_Prizes.SetRows(prizes);
    // Loading starts on opening, ahead of the click that may ask for the video.
    m_Video.LoadAd();
    GameAudio::PlaySound("panel-open");
    ShowDialog();
    // Has to follow ShowDialog, because Refresh leaves the panel's contents alone while it is not
    // shown.
    Refresh();
}

void LuckySpinUI::Refresh() {
    const bool isFree = LuckySpin::HasFreeSpin();
    m_Entry.SetAttention(isFree);
    if (!IsShown())
        return;
    const int minutes = LuckySpin::GetAdCooldownLeft();
    // The cooldown outranks the free spin, in the same order as SpinClick tests them. With 5
    // minutes left and a free spin due, the phase is "cooldown" and a click is refused; change
    // both places together.
    const char* idleState = minutes > 0 ? "cooldown" : isFree ? "free" : "video";
    const std::string wait = DateTimeUtility::GetDurationString(LuckySpin::GetTimeToFreeSpin());
    m_View.Set({{"phase", m_Spinner->IsSpinning() ? "spinning" : idleState},
                {"nextFree", isFree ? "" : "Next free spin in " + wait}});
    m_Cooldown.SetValue(minutes, AdCooldowns::CooldownMinsSpin);
    m_Cooldown.SetText(fmt::format("{} mins", minutes));
}

void LuckySpinUI::SpinClick() {
    if (LuckySpin::GetAdCooldownLeft() > 0)
        Find<TimedPopupUI>()->LaunchError(Strings::AlertWaitCooldown);
    else if (LuckySpin::HasFreeSpin())
        Spin(LuckySpin::UseFreeSpin);
    else if (!std::exchange(m_IsAdRequested, true))
        m_Video.ShowAd();
}

void LuckySpinUI::OnVideoResult(ShowResult result) {
    // Cleared for every result, or a video that did not finish would block the next request.
    m_IsAdRequested = false;
    if (result == ShowResult::Finished)
        Spin(LuckySpin::UseAdSpin);
    else
        Find<TimedPopupUI>()->LaunchError(1, "Show Ad " + EnumName(result));
}

void LuckySpinUI::Spin(void (*pay)()) {
    const std::optional<WeightedSpin> prize = m_Spinner->Spin(LuckySpinCatalog::Get().WeightedSpins);
    if (!prize)
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertNotAvailable);
    // Settled now, so that quitting while the wheel turns neither loses the prize nor earns another spin.
    pay();
    prize->Reward->Obtain();
    Refresh();
}

void LuckySpinUI::OnSpinFinished(const WeightedSpin& prize) {
    // Spinner has already cleared its spinning flag, so the panel leaves the "spinning" phase now
    // and not at the next tick. The reward was handed over in Spin; from here on it is only shown.
    Refresh();
    GameAudio::PlaySound("star");
    m_View.Call("celebrate");
    Find<ObtainItemUI>()->ShowObtained(prize.Reward);
}
