/*
 * Loads the limits on how fast play may report results, and stops with an error that names the
 * field when a bound is 0.
 */
#include "server/player/Pacing.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr const char* kFile = "backend/pacing.json";
constexpr const char* kWhere = "backend/pacing.json: ";

/// A count of 1 or more: a bound of 0 would stop honest play.
int ReadBound(const Json& file, const std::string& field) {
    const int bound = Content::ReadCount(file, field, kWhere);
    // The message reads, for example, "content/backend/pacing.json: ShortestChallengeSeconds: must
    // be 1 or more".
    if (bound == 0)
        throw std::runtime_error(fmt::format("content/{}{}: must be 1 or more", kWhere, field));
    return bound;
}

} // namespace

// BotWinInterval is computed from ShortestBotMatch, which must therefore stay declared before it.
// A shortest match of 20 and a MultiplayerBotMin of 5 give 25 seconds.
PlayPacing::PlayPacing(const Content& content)
    : ShortestChallenge(ReadBound(content.File(kFile), "ShortestChallengeSeconds")),
      ShortestBotMatch(ReadBound(content.File(kFile), "ShortestBotMatchSeconds")),
      BotWinInterval(
          ShortestBotMatch +
          std::chrono::seconds(content.File("backend/title.json").at("config").value("MultiplayerBotMin", 0))),
      RankedDuelsOfTwoADay(ReadBound(content.File(kFile), "RankedDuelsOfTwoADay")),
      FriendRequestLifetime(ReadBound(content.File(kFile), "FriendRequestDays")) {}

} // namespace server
