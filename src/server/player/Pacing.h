#pragma once

#include "server/frame/Context.h"

namespace server {

/// How often play can make the reports that reach other players through boards, ratings and guilds, as
/// content/backend/pacing.json sets it.
struct PlayPacing {
    /// No challenge, and no match against a bot, can be won sooner after its start.
    std::chrono::seconds ShortestChallenge;
    std::chrono::seconds ShortestBotMatch;
    /// Between two bot wins that count: a search's least patience before its bot, and the shortest match.
    std::chrono::seconds BotWinInterval;
    /// Ranked duels that the same two players settle in a UTC day; those beyond settle nothing.
    int RankedDuelsOfTwoADay;
    /// An open friend request is dropped after this.
    std::chrono::days FriendRequestLifetime;

    explicit PlayPacing(const Content& content);
};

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
