#pragma once

#include "server/frame/Context.h"

namespace server {

/// True when `interval` has passed since the last time that it was true for this key of the caller's, and then it
/// starts the interval again: for reports that play cannot make more often, such as the end of a floor.
inline bool TryPace(Context& call, std::string_view key, std::chrono::seconds interval) {
    Records bookkeeping = call.Caller().InternalData();
    const auto last = bookkeeping.Find(key);
    if (last && call.UnixTime() - std::stoll(*last) < interval.count())
        return false;
    bookkeeping.Set(key, std::to_string(call.UnixTime()));
    return true;
}

} // namespace server
