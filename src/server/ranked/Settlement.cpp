#include "server/ranked/Settlement.h"

#include "contract/GameConfigurations.h"
#include "contract/JsonText.h"
#include "contract/PvpMatchLog.h"
#include "contract/RankedRules.h"
#include "server/player/Pacing.h"

#include <fmt/chrono.h>

namespace server {
namespace {

using namespace GameStatics;

constexpr size_t kLogsKept = 50;
/// The ranked duels that a player has settled on one UTC day, by opponent: {"Day": 20451, "Rivals": {"id": 2}}.
constexpr const char* kRivalsOfTheDay = "ranked_rivals_of_the_day";
constexpr std::int64_t kSecondsADay = 24 * 60 * 60;

/// One side of a match.
struct Side {
    /// Nothing for a bot.
    std::optional<Player> Account;
    std::string Id;
    std::string Name;
    int Rating = 0;
};

Side GetSide(Context& call, const DuelRecord& duel, int team) {
    const std::string& id = duel.PlayerIds.at(team);
    if (id.empty())
        return {std::nullopt, id, duel.BotName, duel.Ratings[team]};
    const Player player = call.GetPlayer(id);
    return {player, id, player.GetProfile().DisplayName, duel.Ratings[team]};
}

void Pay(Player player, const RankedReward& reward) {
    Wallet wallet = player.Currencies();
    const int tokens = reward.GetTokens(player.IsMember(), wallet.Get(KEY_PVP_TOKEN_POOL));
    wallet.Subtract(KEY_PVP_TOKEN_POOL, tokens);
    wallet.Add(KEY_PVP_TOKEN, tokens);
    player.AddExperience(reward.Experience);
}

PvpMatchLog Describe(Context& call, const Side& winner, const Side& loser, int rounds) {
    return {.Winner = winner.Id,
            .Loser = loser.Id,
            .EloData = {.WinnerOld = winner.Rating,
                        .WinnerNew = winner.Rating + Elo::GetDelta(winner.Rating, loser.Rating, true),
                        .LoserOld = loser.Rating,
                        .LoserNew = loser.Rating + Elo::GetDelta(loser.Rating, winner.Rating, false)},
            .MatchData = {rounds, winner.Name, loser.Name},
            .MatchDate = fmt::format("{:%FT%TZ}", fmt::gmtime(call.UnixTime()))};
}

void AppendToHistory(const Player& player, const PvpMatchLog& log) {
    Records records = player.ReadOnlyData();
    PvpMatchLogsData history = ParseRecord<PvpMatchLogsData>(records.Get(KEY_PVP_LOGS)).value_or(PvpMatchLogsData{});
    history.Logs.push_back(log);
    if (history.Logs.size() > kLogsKept)
        history.Logs.erase(history.Logs.begin(), history.Logs.end() - kLogsKept);
    records.Set(KEY_PVP_LOGS, FormatRecord(history));
}

void Credit(const Player& player, GameMode mode, const PvpMatchLog& log, bool won) {
    StatisticSheet statistics = player.Statistics();
    statistics.Set(GetEloScoreKey(mode), CheckedSum(GetRating(player, mode), log.GetEloChange(won)));
    statistics.Add(won ? KEY_PVP_WINS : KEY_PVP_LOSSES, 1);
    if (won)
        statistics.Add(KEY_RANKED_WINS, 1);
    Pay(player, won ? kRankedWin : kRankedLoss);
    AppendToHistory(player, log);
}

Json ReadRivalsOfTheDay(const Context& call, const Player& player) {
    Json record = player.InternalData().GetJson(kRivalsOfTheDay);
    if (record.value("Day", std::int64_t{-1}) != call.UnixTime() / kSecondsADay)
        return Json{{"Day", call.UnixTime() / kSecondsADay}, {"Rivals", Json::object()}};
    return record;
}

void CountRival(const Context& call, const Player& player, const std::string& rivalId) {
    Json record = ReadRivalsOfTheDay(call, player);
    Json& count = record["Rivals"][rivalId];
    count = count.is_number_integer() ? count.get<int>() + 1 : 1;
    player.InternalData().SetJson(kRivalsOfTheDay, record);
}

} // namespace

bool HaveSettledTheirDay(Context& call, const std::string& firstId, const std::string& secondId) {
    const Json rivals = ReadRivalsOfTheDay(call, call.GetPlayer(firstId)).at("Rivals");
    return rivals.value(secondId, 0) >= call.GetContent().Get<PlayPacing>().RankedDuelsOfTwoADay;
}

int GetRating(const Player& player, GameMode mode) {
    return player.Statistics().Get(GetEloScoreKey(mode), GameConfigurations::DefaultElo);
}

void SettleDuel(Context& call, const DuelRecord& duel) {
    // Two friends who pick each other could otherwise trade wins for ratings, places on the boards and their prizes.
    if (!duel.IsRanked)
        return;
    // Two accounts of one player, or two friends, could otherwise trade wins by the minute. The room has told both
    // players so before the duel began.
    const auto& [firstId, secondId] = duel.PlayerIds;
    const bool isBetweenPlayers = !firstId.empty() && !secondId.empty();
    if (isBetweenPlayers) {
        if (HaveSettledTheirDay(call, firstId, secondId))
            return;
        CountRival(call, call.GetPlayer(firstId), secondId);
        CountRival(call, call.GetPlayer(secondId), firstId);
    }
    const int firstTeam = duel.WinnerTeam.value_or(0);
    const Side winner = GetSide(call, duel, firstTeam);
    const Side loser = GetSide(call, duel, 1 - firstTeam);
    const PvpMatchLog log = Describe(call, winner, loser, duel.Rounds);
    for (const Side* side : {&winner, &loser}) {
        if (!side->Account)
            continue;
        if (duel.WinnerTeam)
            Credit(*side->Account, duel.Mode, log, side == &winner);
        else
            Pay(*side->Account, kRankedDraw);
    }
}

} // namespace server
