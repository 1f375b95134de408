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
    Find<Adventure>()->OnAdventureSetupDone.Subscribe(this, &TimedContentHandler::RefreshTimedContent);
}

void TimedContentHandler::RefreshTimedContent() {
    m_DayOfLastRequest = DateTimeUtility::GetUtcDay();
    Find<BackendAPI>()->CloudShouldResetTimedContent({this, &TimedContentHandler::OnGotTimedContentResponse});
}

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
