/*
 * Keeps a match's record in two places: preferences, which outlive the process, and RankedRun,
 * which lasts for one run. Creation clears the old record, the Save methods fill in the opponent,
 * and the first match start writes mode, rated flag and a Progress mark. SetMatchEnd replaces that
 * mark with the result and, for a counted match, reports it and updates rating and counters. The
 * record must stay intact until then, because those steps read it back.
 */
#include "multiplayer/ranked/RankedMatchData.h"

#include "contract/GameConfigurations.h"
#include "contract/rooms/RoomKeys.h"
#include "engine/platform/Prefs.h"
#include "match/referee/MatchState.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/LocalPlayerStats.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/gateway/BackendAPI.h"
#include "session/player/PlayerData.h"

namespace {

constexpr const char* GameModeKey = "rnkd";
constexpr const char* OpponentNameKey = "op_name";
constexpr const char* OpponentAvatarId = "op_avatar";
constexpr const char* OpponentEloKey = "op_elo";
constexpr const char* EndKey = "end";
constexpr const char* RankedKey = "rnkd_rated";
constexpr const char* DayOverKey = "rnkd_day_over";

/// The part of the record that a restart may forget.
struct RankedRun {
    GameMode LaunchedMode = GameMode::Multiplayer_Classic;
    std::string OpponentBackendId;
    bool IsRealPvp = false;
};

// Names the player as winner first and swaps on a loss. The round is 0 when no MatchState exists,
// as can happen when an interrupted match is settled outside its scene.
MatchData GetMatchData(bool won) {
    const Ref<MatchState> match = Find<MatchState>();
    MatchData data{match ? match->Round() : 0, Find<PlayerData>()->PlayerName(), RankedMatchData::GetOpponentName()};
    if (!won)
        std::swap(data.WinnerName, data.LoserName);
    return data;
}

// A bot match sends its outcome and the opponent's rating through one call. Against a player, a
// win sends the opponent's id and match data, while a loss sends just the result.
void Report(MatchResult result) {
    BackendAPI& backend = *Find<BackendAPI>();
    const bool won = result == MatchResult::Win;
    const int mode = static_cast<int>(RankedMatchData::GetGameMode());
    if (MatchState::IsBotMultiplayer())
        backend.CloudEndRankedBotPvPMatch(RankedMatchData::GetOpponentElo(), GetMatchData(won), won, mode);
    else if (won)
        backend.CloudWinRankedPvPMatch(RankedMatchData::GetOpponentBackendId(), GetMatchData(won), mode);
    else
        backend.CloudSetPvPResult(static_cast<int>(result));
}

} // namespace

void RankedMatchData::OnCreate() {
    // The id lives in RankedRun, which ResetData does not touch, so it is emptied separately.
    SaveOpponentBackendId({});
    ResetData();
    Find<MatchState>()->OnMatchStarted.Subscribe(this, &RankedMatchData::OnMatchStarted);
}

void RankedMatchData::OnMatchStarted() {
    // Only the first start counts; a later one must not rewrite the record or announce the bot
    // match again.
    if (std::exchange(m_HasMatchStarted, true))
        return;
    AppState<RankedRun>().IsRealPvp = MatchState::IsMultiplayer();
    const int mode = static_cast<int>(GetLaunchedMode());
    const net::Room* room = RealtimeClient::Current().CurrentRoom();
    const bool isRankedRoom = room && MatchSettings::IsRankedRoom(room->Properties);
    const bool isDayOver = isRankedRoom && room->Properties.contains(RoomKeys::Unrated);
    // A ranked room marked Unrated gives isDayOver true and isRanked false, so its result is
    // stored but neither reported nor rated.
    const bool isRanked = MatchState::IsBotMultiplayer() || (isRankedRoom && !isDayOver);
    Prefs::SetInt(GameModeKey, mode);
    Prefs::SetInt(RankedKey, isRanked);
    Prefs::SetInt(DayOverKey, isDayOver);
    // This mark is what IsGameInProgress looks for. It is saved at once, so that a run cut short
    // leaves it behind for the next start.
    Prefs::SetInt(EndKey, static_cast<int>(MatchResult::Progress));
    Prefs::Save();
    // The server settles a bot match only when it saw it begin: without that, any caller could claim wins over bots of
    // any rating at will.
    if (MatchState::IsBotMultiplayer())
        Find<BackendAPI>()->CloudBeginRankedBotPvPMatch(GetOpponentElo(), GetOpponentName(), mode);
}

void RankedMatchData::SetMatchEnd(MatchResult result) {
    // Decided once, before anything is written, so the report and the local changes agree. A draw
    // is stored but counts for nothing.
    const bool isCounted = result != MatchResult::Draw && IsRanked();
    if (isCounted)
        Report(result);
    // Overwriting Progress is what ends the match for IsGameInProgress.
    Prefs::SetInt(EndKey, static_cast<int>(result));
    Prefs::Save();
    if (isCounted) {
        Find<EloScore>()->SetNewElo(GetOpponentElo(), result == MatchResult::Win, GetGameMode());
        Find<LocalPlayerStats>()->AddPvPResult(result);
    }
}

void RankedMatchData::ResetData() {
    // With the keys gone the getters fall back to their defaults, such as "Unknown" for the name
    // and DefaultElo for the rating.
    for (const char* key : {GameModeKey, OpponentNameKey, OpponentEloKey, EndKey, RankedKey, DayOverKey})
        Prefs::Delete(key);
}

GameMode RankedMatchData::GetLaunchedMode() {
    // Known only within this run; GetGameMode reads the copy that the match start stored.
    return AppState<RankedRun>().LaunchedMode;
}

void RankedMatchData::SetLaunchedMode(GameMode mode) {
    AppState<RankedRun>().LaunchedMode = mode;
}

void RankedMatchData::SaveOpponentName(std::string_view name) {
    Prefs::SetString(OpponentNameKey, name);
}

void RankedMatchData::SaveOpponentAvatarId(std::string_view id) {
    Prefs::SetString(OpponentAvatarId, id);
}

void RankedMatchData::SaveOpponentElo(int rating) {
    Prefs::SetInt(OpponentEloKey, rating);
}

void RankedMatchData::SaveOpponentBackendId(std::string id) {
    AppState<RankedRun>().OpponentBackendId = std::move(id);
}

std::string RankedMatchData::GetOpponentName() {
    return Prefs::GetString(OpponentNameKey, "Unknown");
}

std::string RankedMatchData::GetOpponentAvatarId() {
    return Prefs::GetString(OpponentAvatarId, "0");
}

int RankedMatchData::GetOpponentElo() {
    return Prefs::GetInt(OpponentEloKey, GameConfigurations::DefaultElo);
}

const std::string& RankedMatchData::GetOpponentBackendId() {
    return AppState<RankedRun>().OpponentBackendId;
}

bool RankedMatchData::IsRealPvp() {
    return AppState<RankedRun>().IsRealPvp;
}

GameMode RankedMatchData::GetGameMode() {
    return static_cast<GameMode>(Prefs::GetInt(GameModeKey));
}

std::string RankedMatchData::GetGameModeString(GameMode mode) {
    // Any mode other than Multiplayer_Classic reads as "(Skill)".
    return mode == GameMode::Multiplayer_Classic ? "(Classic)" : "(Skill)";
}

std::string RankedMatchData::GetTitle(GameMode mode, bool isRanked) {
    return (isRanked ? "Ranked " : "Friendly ") + GetGameModeString(mode);
}

bool RankedMatchData::IsRanked() {
    return Prefs::GetInt(RankedKey, 1) != 0;
}

bool RankedMatchData::IsDayWithOpponentOver() {
    return Prefs::GetInt(DayOverKey, 0) != 0;
}

MatchResult RankedMatchData::GetPreviousMatchResult() {
    // The fallback differs from Progress, so an empty record is not taken for an interrupted
    // match.
    return static_cast<MatchResult>(Prefs::GetInt(EndKey, static_cast<int>(MatchResult::Unkown)));
}
