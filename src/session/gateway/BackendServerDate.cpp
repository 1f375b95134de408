/*
 * Fetches the server's date through the gateway and checks the answer's shape before parsing it. A
 * good date is stored and announced; a failure is written as a player event and then told to the
 * caller.
 */
#include "session/gateway/BackendServerDate.h"

#include "engine/core/Log.h"
#include "foundation/time/GlobalTime.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

void BackendServerDate::FetchDate(Callback<UtcTime> onSuccess, Callback<> onFailed) {
    const auto onAnswer = [this, onSuccess, onFailed](const CloudAnswer& answer) {
        if (!answer.HasResult()) {
            Log::Warning("[BackendServerDate] OnCurrentUTCFetched() Null jsonResult");
            return Fail(DateParseFailed, "", onFailed);
        }
        const nlohmann::json& result = answer.Result();
        // `contains` must come first, since reading a missing key of a const JSON object with `[]`
        // is undefined.
        if (!result.contains("response") || !result["response"].is_string()) {
            Log::Warning("[BackendServerDate] OnCurrentUTCFetched() Null response");
            return Fail(DateParseFailed, "", onFailed);
        }
        // Stored before the event is raised, so subscribers that read the field see the new date;
        // they hear of it before the caller does.
        LastFetchedDate = GlobalTime::ParseAPIDate(result["response"].get<std::string>());
        OnFetched.Raise(LastFetchedDate);
        onSuccess(LastFetchedDate);
    };
    Find<BackendAPI>()->CloudGetServerDate({this, onAnswer}, {this, [this, onFailed](const BackendError& error) {
                                                                  Fail(DateFetchFailed, error.ErrorMessage, onFailed);
                                                              }});
}

void BackendServerDate::Fail(const char* key, const std::string& message, const Callback<>& onFailed) {
    BackendAPI::SendEvent(key, message);
    // The failure callback is optional, while the event is sent either way.
    if (onFailed)
        onFailed();
}
