/*
 * Adds up the time played with the focus and sends an event when the count of full minutes
 * changes. Gaining the focus starts a session and losing it ends one; the total is carried between
 * sessions in the preferences.
 */
#include "session/services/TimeTracker.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "session/services/CustomAnalytics.h"

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MaxTrackingMinutes = 60;
constexpr const char* kTotalTimeKey = "TotalTime";
constexpr const char* kLastReportedKey = "LastReported";

} // namespace

void TimeTracker::OnStart() {
    StartSession();
    Engine::Current().OnFocusChanged.Subscribe(this,
                                               [this](bool hasFocus) { hasFocus ? StartSession() : EndSession(); });
}

void TimeTracker::StartSession() {
    if (std::exchange(m_IsSessionActive, true))
        return;
    // Starting from the present moment keeps the time spent without the focus out of the total.
    m_PrevTime = Time::RealNow();
    m_TotalTime = Prefs::GetFloat(kTotalTimeKey);
}

void TimeTracker::EndSession() {
    if (std::exchange(m_IsSessionActive, false))
        Prefs::SetFloat(kTotalTimeKey, static_cast<float>(m_TotalTime));
}

void TimeTracker::OnUpdate() {
    if (!m_IsSessionActive)
        return;
    m_TotalTime += Time::RealNow() - std::exchange(m_PrevTime, Time::RealNow());
    const int minutes = static_cast<int>(m_TotalTime / SecondsPerMinute);
    // Minute 60 is still reported; at 3660 s the quotient is 61 and the component turns itself
    // off.
    if (minutes > MaxTrackingMinutes) {
        SetEnabled(false);
    } else if (minutes != Prefs::GetInt(kLastReportedKey)) {
        Prefs::SetInt(kLastReportedKey, minutes);
        CustomAnalytics::SendAttributionEvent("timer", {{"time", std::to_string(minutes)}});
    }
}
