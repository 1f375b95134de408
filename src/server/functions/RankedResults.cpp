#include "contract/RankedRules.h"
#include "server/player/Pacing.h"
#include "server/ranked/Settlement.h"

namespace server {
namespace {

/// The internal record of the bot match that a player has begun and not ended.
constexpr const char* kOpenBotMatch = "open_bot_match";
constexpr const char* kLastBotWinKey = "bot_win_counted";
constexpr int kMaxBotLead = 200;
constexpr int kMaxRounds = 10'000;
constexpr size_t kMaxBotNameBytes = 64;

GameMode ReadRankedMode(const Arguments& arguments) {
    const auto mode = static_cast<GameMode>(arguments.Int("gameMode", 0, kMaxInt));
    Require(mode == GameMode::Multiplayer_Classic || mode == GameMode::Multiplayer_Skill,
            BackendErrorCode::InvalidParams, "That mode is not ranked");
    return mode;
}

/// False when the caller has no bot match open, or claims to have ended it sooner than play could. A win that comes
/// sooner after the last counted one than a search and a match could take closes the match and settles nothing.
bool CloseBotMatch(Context& call, bool won, int rounds) {
    Player& player = call.Caller();
    const Json open = player.InternalData().GetJson(kOpenBotMatch);
    const PlayPacing& pacing = call.GetContent().Get<PlayPacing>();
    if (open.empty() ||
        (won && call.UnixTime() - open.value("Begun", std::int64_t{0}) < pacing.ShortestBotMatch.count()))
        return false;
    player.InternalData().Remove(kOpenBotMatch);
    if (won && !TryPace(call, kLastBotWinKey, pacing.BotWinInterval))
        return false;
    const GameMode mode = open.at("Mode");
    SettleDuel(call, {.Mode = mode,
                      .PlayerIds = {player.Id(), ""},
                      .Ratings = {GetRating(player, mode), open.at("BotElo")},
                      .WinnerTeam = won ? 0 : 1,
                      .Rounds = rounds,
                      .BotName = open.at("BotName")});
    return true;
}

Json BeginBotMatch(Context& call) {
    // Bots are chosen by the classic rating, whichever mode is played.
    const int rating = GetRating(call.Caller(), GameMode::Multiplayer_Classic);
    const int botElo =
        std::min(call.Args().Int("botElo", kBotMinElo, kMaxInt), std::max(rating, kBotMinElo) + kMaxBotLead);
    const Json open{{"Mode", ReadRankedMode(call.Args())},
                    {"BotElo", botElo},
                    {"BotName", call.Args().Text("botName", kMaxBotNameBytes)},
                    {"Begun", call.UnixTime()}};
    // Walking away from one match into the next must not save a rating.
    CloseBotMatch(call, false, 0);
    call.Caller().InternalData().SetJson(kOpenBotMatch, open);
    return Success();
}

Json EndBotMatch(Context& call) {
    const int rounds = call.Args().Record("matchData").Int("Rounds", 0, kMaxRounds);
    return Success(CloseBotMatch(call, call.Args().Int("result", 0, 1) == 1, rounds));
}

/// The room settles a duel between players, so all that can be left to settle here is an interrupted bot match.
Json ReportLoss(Context& call) {
    CloseBotMatch(call, false, 0);
    return Success();
}

/// A claim to have beaten another player earns nothing: only the room's record counts.
Json ReportWin(Context&) {
    return Success();
}

void Define(Registry& registry) {
    registry.GetContent().Get<PlayPacing>();
    registry.ServerFunction(BackendFunctions::RankedBotMatchBegin, BeginBotMatch);
    registry.ServerFunction(BackendFunctions::RankedBotMatchEnd, EndBotMatch);
    registry.ServerFunction(BackendFunctions::RankedMatchResult, ReportLoss);
    registry.ServerQuery(BackendFunctions::RankedMatchWin, ReportWin);
}

const Topic RankedResultsTopic("ranked-results", Define);

} // namespace
} // namespace server
