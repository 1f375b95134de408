#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

struct CombinedInfo;

/// Asks the server for its date at each login, and from then on sets the game's day by it (`GlobalTime::UtcNow`).
class BackendServerDate : public Component {
public:
    /// The names of the player events that a failed fetch writes.
    static constexpr const char* DateFetchFailed = "date_fetch_failed";
    static constexpr const char* DateParseFailed = "date_parse_failed";

    /// The last date that the server gave.
    UtcTime LastFetchedDate = UtcTime::min();
    Event<UtcTime> OnFetched;

    void FetchDate(Callback<UtcTime> onSuccess, Callback<> onFailed = {});
    /// The login's date has come, or can't: what follows the day may start.
    bool IsSettled() const { return m_IsSettled; }
    /// Raised as it becomes settled.
    Event<> OnSettled;

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void Fail(const char* key, const std::string& message, const Callback<>& onFailed);

    bool m_IsSettled = false;
};
