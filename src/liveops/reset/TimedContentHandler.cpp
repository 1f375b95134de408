#include "liveops/reset/TimedContentHandler.h"

#include "foundation/time/DateTimeUtility.h"
#include "modes/adventure/Adventure.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json GetField(const nlohmann::json& record, const char* key) {
    return record.is_object() ? record.value(key, nlohmann::json()) : nlohmann::json();
}

int ReadHours(const nlohmann::json& field) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    const auto hours = field.is_string() ? nlohmann::json::parse(field.get<std::string>(), nullptr, false) : field;
    return hours.is_number() ? static_cast<int>(std::clamp(hours.get<double>(), -kLimit, kLimit)) : 0;
}

} // namespace

TimedContentResetResult TimedContentResetResult::Read(const CloudAnswer& answer) {
    const nlohmann::json data = GetField(answer.Result(), "data");
    return {.ResetDaily = answer.GetBool("resetDaily").value_or(false),
            .ResetWeekly = answer.GetBool("resetWeekly").value_or(false),
            .HourDifference = ReadHours(GetField(answer.Result(), "difference")),
            .Data = {.IsTowerCompleted = GetField(data, "IsTowerCompleted") == true,
                     .IsRaidCompleted = GetField(data, "IsRaidCompleted") == true,
                     .IsDraftCompleted = GetField(data, "IsDraftCompleted") == true,
                     .IsDailyAdWatched = GetField(data, "IsDailyAdWatched") == true}};
}

void TimedContentHandler::OnCreate() {
    Find<Adventure>()->OnAdventureSetupDone.Subscribe(this, &TimedContentHandler::OnAdventureSetupDone);
}

// Once per login: the handler is made anew with each login's managers.
void TimedContentHandler::OnAdventureSetupDone() {
    Find<Adventure>()->OnAdventureSetupDone.Unsubscribe(this);
    RefreshTimedContent();
}

void TimedContentHandler::RefreshTimedContent() {
    m_DayOfLastRequest = DateTimeUtility::GetUtcDay();
    Find<BackendAPI>()->CloudShouldResetTimedContent({this, &TimedContentHandler::OnGotTimedContentResponse});
}

// By the date rather than by a longer time to the day's end than at the last request: that would miss the day boundary
// whenever the check falls later in its day than the last request fell in its own, and leave yesterday's quests and
// ladder on show until the next login.
bool TimedContentHandler::CheckForScheduledReset() {
    if (m_DayOfLastRequest == DateTimeUtility::GetUtcDay())
        return false;
    RefreshTimedContent();
    return true;
}

void TimedContentHandler::OnGotTimedContentResponse(const CloudAnswer& answer) {
    const TimedContentResetResult result = TimedContentResetResult::Read(answer);
    OnGotResult.Raise(result);
    PreviousResult = result;
}

std::string TimedContentHandler::GetTimeStringTillDailyContentReset() {
    return DateTimeUtility::GetTimeToMidnightString();
}

std::string TimedContentHandler::GetTimeStringTillWeeklyContentReset() {
    return DateTimeUtility::GetTimeToStartOfMondayString();
}
