#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

/// Asks the server for its date. The game keeps its days by the device's clock, so nothing asks yet.
class BackendServerDate : public Component {
public:
    /// The names of the player events that a failed fetch writes.
    static constexpr const char* DateFetchFailed = "date_fetch_failed";
    static constexpr const char* DateParseFailed = "date_parse_failed";

    /// The last date that the server gave.
    UtcTime LastFetchedDate = UtcTime::min();
    Event<UtcTime> OnFetched;

    void FetchDate(Callback<UtcTime> onSuccess, Callback<> onFailed = {});

private:
    void Fail(const char* key, const std::string& message, const Callback<>& onFailed);
};
