#pragma once

#include "contract/GameMode.h"
#include "server/frame/Context.h"

#include <array>

namespace server {

/// How a ranked match went, as the server recorded it. The arrays are by team.
struct DuelRecord {
    GameMode Mode = GameMode::Multiplayer_Classic;
    /// Empty for a bot.
    std::array<std::string, 2> PlayerIds;
    /// As they were at the start.
    std::array<int, 2> Ratings{};
    /// Nothing for a draw.
    std::optional<int> WinnerTeam;
    int Rounds = 0;
    std::string BotName{};
    /// False for a friendly duel in a room of the players' own choosing.
    bool IsRanked = true;
};

int GetRating(const Player& player, GameMode mode);

/// Whether the two players have settled as many ranked duels with each other today as a day allows.
bool HaveSettledTheirDay(Context& call, const std::string& firstId, const std::string& secondId);

/// Gives the players their experience and tokens and, unless it was a draw, their new ratings, tallies and a line of
/// history. A friendly duel changes nothing. The caller sees to it that a match is settled only once.
void SettleDuel(Context& call, const DuelRecord& duel);

} // namespace server
