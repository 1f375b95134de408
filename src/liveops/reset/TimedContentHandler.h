#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "liveops/daily/DailyContentStates.h"

class CloudAnswer;

/// What the backend says has begun anew for the player.
struct TimedContentResetResult {
    bool ResetDaily = false;
    bool ResetWeekly = false;
    /// Whole hours since the reset before.
    int HourDifference = 0;
    DailyContentData Data;

    /// A field that is missing or of another type keeps its default.
    static TimedContentResetResult Read(const CloudAnswer& answer);
};

/// Asks the backend, once after each login, whether a new day or week has begun. The game never decides that itself.
class TimedContentHandler : public Component {
public:
    Event<const TimedContentResetResult&> OnGotResult;
    /// The last answer, once its subscribers have been told.
    std::optional<TimedContentResetResult> PreviousResult;

    void RefreshTimedContent();
    /// Asks again, and says so, when the UTC date is no longer that of the last request.
    bool CheckForScheduledReset();

    /// "1h 1m 59s" to the end of the UTC day.
    static std::string GetTimeStringTillDailyContentReset();
    /// "6d 1h 1m 59s" to the next Monday 00:00 UTC.
    static std::string GetTimeStringTillWeeklyContentReset();

private:
    void OnCreate() override;
    void OnAdventureSetupDone();
    void OnGotTimedContentResponse(const CloudAnswer& answer);

    std::optional<std::chrono::sys_days> m_DayOfLastRequest;
};
