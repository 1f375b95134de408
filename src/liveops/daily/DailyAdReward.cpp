/*
 * Leads the player from a click on the menu entry through a video and the backend's answer to the
 * chest. `m_IsRequested` covers the time until the video reports back, and the shared daily data
 * says whether today's is used up.
 */
#include "liveops/daily/DailyAdReward.h"

#include "engine/core/Enum.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/daily/DailyCatalog.h"
#include "liveops/daily/DailyContentStates.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "session/gateway/BackendAPI.h"
#include "session/services/AdCooldowns.h"

const Obtainable& DailyAdReward::GetReward() {
    return DailyCatalog::Get().VideoChest;
}

bool DailyAdReward::IsWatched() {
    return Find<DailyContentStates>()->Data.IsDailyAdWatched;
}

void DailyAdReward::OnCreate() {
    Find<DailyContentStates>()->OnStateChanged.Subscribe(this, &DailyAdReward::Refresh);
    m_Entry.OnClicked.Subscribe(this, &DailyAdReward::ShowVideoAd);
    m_Entry.Show();
    m_Video.OnResult.Subscribe(this, &DailyAdReward::OnVideoResult);
    m_Video.LoadAd();
    Refresh();
}

void DailyAdReward::Refresh() {
    m_Entry.SetLocked(IsWatched());
    OnRefreshed.Raise();
}

void DailyAdReward::ShowVideoAd() {
    // Refuses a second click while a video is still requested, as well as one after the day's
    // video.
    if (IsWatched() || m_IsRequested)
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertAlreadyBought);
    m_IsRequested = true;
    m_Video.ShowAd();
}

void DailyAdReward::OnVideoResult(ShowResult result) {
    // Clears the request whatever the result, so a video that was not finished can be tried again.
    // A result that nobody asked for is dropped.
    if (!std::exchange(m_IsRequested, false))
        return;
    if (result != ShowResult::Finished)
        return Find<TimedPopupUI>()->LaunchError(1, "Show Ad " + EnumName(result));
    Find<ProcessPanelUI>()->Show();
    // The chest is given only in OnAnswer, once the backend has accepted the watch.
    Find<BackendAPI>()->CloudWatchDailyAd({this, &DailyAdReward::OnAnswer});
}

void DailyAdReward::OnAnswer(bool isAccepted) {
    Find<ProcessPanelUI>()->Hide();
    if (isAccepted) {
        AdCooldowns::AddWatch(AdCooldowns::LastWatchKey);
        GetReward()->Obtain();
        Find<ObtainItemUI>()->ShowObtained(GetReward());
    } else {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertAlreadyBought);
    }
    // Set after either answer, so a refusal locks the entry too.
    Find<DailyContentStates>()->Data.IsDailyAdWatched = true;
    Refresh();
}
