/*
 * Takes a video button through request, result and cooldown. A click marks the request and shows
 * the ad; the result clears the mark, and only a finished video records a watch and raises
 * OnWatched. Nothing here ticks, so the minutes shown change only when Refresh is called.
 */
#include "rewards/video/VideoOffer.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/GameColors.h"
#include "session/services/AdCooldowns.h"

VideoOffer::VideoOffer(ui::View& view, const std::string& name, std::string cooldownKey, std::string logTag)
    : Button(view, name),
      m_CooldownSlider(view, name + "Cooldown"),
      m_CooldownKey(std::move(cooldownKey)),
      m_LogTag(std::move(logTag)) {
    OnClicked.Subscribe(this, &VideoOffer::ShowVideoAd);
    m_Video.OnResult.Subscribe(this, &VideoOffer::OnAdWatchResult);
}

void VideoOffer::Prepare(std::string readyText) {
    Preload();
    SetReadyLook(std::move(readyText));
}

void VideoOffer::Preload() {
    m_Video.LoadAd();
}

void VideoOffer::SetReadyLook(std::string readyText, std::string fill) {
    m_ReadyText = std::move(readyText);
    m_ReadyFill = std::move(fill);
    Refresh();
}

void VideoOffer::Refresh() {
    // Clamped at zero, so -3 enables the button with the ready text, while 12 reads "12 Mins" and
    // disables it.
    const int minutes = std::max(0, AdCooldowns::GetCooldownLeft(m_CooldownKey));
    m_CooldownSlider.SetValue(minutes, AdCooldowns::GetTotalCooldown(m_CooldownKey));
    m_CooldownSlider.Set("fill", m_ReadyFill);
    SetText(minutes > 0 ? std::to_string(minutes) + " Mins" : m_ReadyText);
    SetInteractable(minutes == 0);
}

void VideoOffer::ShowClaimed(const std::string& text) {
    const int total = AdCooldowns::GetTotalCooldown(m_CooldownKey);
    m_CooldownSlider.SetValue(total, total);
    m_CooldownSlider.Set("fill", GameColors::HOSTILE_COLOR);
    SetText(text);
}

bool VideoOffer::IsAvailable() const {
    return AdCooldowns::GetCooldownLeft(m_CooldownKey) <= 0;
}

void VideoOffer::ShowVideoAd() {
    if (m_IsRequested || !IsAvailable())
        return;
    // Set before the event and the ad, so that subscribers already see the request and its result
    // is accepted.
    m_IsRequested = true;
    OnRequested.Raise();
    m_Video.ShowAd();
}

void VideoOffer::OnAdWatchResult(ShowResult result) {
    // Reads and clears the mark in one step, so a result without a pending request is ignored.
    if (!std::exchange(m_IsRequested, false))
        return;
    if (!m_LogTag.empty())
        Log::Info("{}OnAdWatchResult: {}", m_LogTag, EnumName(result));
    if (result != ShowResult::Finished)
        return Find<TimedPopupUI>()->LaunchError(1, "Show Ad " + EnumName(result));
    // Recorded before Refresh, which then draws the new cooldown; OnWatched comes last, so a
    // subscriber's ShowClaimed stays on top.
    AdCooldowns::AddWatch(m_CooldownKey);
    Refresh();
    OnWatched.Raise();
}
