/*
 * Reports the outcome of levels, fights, raids, draft runs, towers and ranked matches to the
 * backend, one counted call per method. The arguments travel by key, so the key names are the
 * contract and not their order. The variant of Call that a method picks decides who hears of a
 * failure or of a refused session, so swapping one for another changes what its caller must
 * handle.
 */
#include "contract/BackendFunctions.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

void BackendAPI::CloudFinishAdventureLevel(int oldStars, int newStars, int levelNum, bool win) {
    Call(BackendFunctions::AdventureLevel,
         {{"oldStars", oldStars}, {"newStars", newStars}, {"win", win}, {"levelNum", levelNum}});
}

void BackendAPI::CloudFinishChallenge(int challengeNum, bool win, int difficulty) {
    Call(BackendFunctions::Challenge, {{"challengeNum", challengeNum}, {"win", win}, {"difficulty", difficulty}});
}

void BackendAPI::CloudFinishGodFight(int fightId, bool win) {
    Call(BackendFunctions::FinishGodFight, {{"fightId", fightId}, {"win", win}});
}

// The event follows every answer, one that refuses the session included.
void BackendAPI::CloudFinishRaid(int room, int raidNum) {
    CallWithEffectShown(BackendFunctions::Raid, {{"room", room}, {"raidNum", raidNum}},
                        {this, [] { SendEvent("raid_finished", ""); }}, true);
}

// currentRun may be asked more than once, when the call is written to the outbox and again at each
// sending, so it must only read the run and must stay callable after this method returns.
void BackendAPI::CloudFinishDraftRun(std::function<DraftRunData()> currentRun, AnswerCallback onAnswer) {
    // The run is read as the call goes out, after its wait, not as it was when the call was made.
    CallUngated(BackendFunctions::FinishDraftRun, {}, std::move(onAnswer), [currentRun = std::move(currentRun)] {
        return CallRecord{{"runData", CallRecord(currentRun()).dump()}};
    });
}

void BackendAPI::CloudIncrementTower() {
    Call(BackendFunctions::IncrementTower, {});
}

void BackendAPI::CloudAddTowerKills(int kills, AnswerCallback onAnswer, ErrorCallback onFailed) {
    CallQuietly(BackendFunctions::AddTowerKills, {{"kills", kills}}, std::move(onAnswer), std::move(onFailed));
}

// An answer that refuses the session reaches onAnswer too, so the caller has to look at the answer
// before it treats the run as finished.
void BackendAPI::CloudFinishTower(AnswerCallback onAnswer) {
    CallUngated(BackendFunctions::FinishTowerRun, {}, std::move(onAnswer));
}

void BackendAPI::CloudWinRankedPvPMatch(const std::string& loserId, const MatchData& matchData, int gameMode) {
    Call(BackendFunctions::RankedMatchWin, {{"loserId", loserId}, {"matchData", matchData}, {"gameMode", gameMode}});
}

void BackendAPI::CloudSetPvPResult(int result) {
    Call(BackendFunctions::RankedMatchResult, {{"result", result}});
}

void BackendAPI::CloudBeginRankedBotPvPMatch(int botElo, const std::string& botName, int gameMode) {
    Call(BackendFunctions::RankedBotMatchBegin, {{"botElo", botElo}, {"botName", botName}, {"gameMode", gameMode}});
}

// The outcome goes out as a number here, 1 for a win and 0 for a loss.
void BackendAPI::CloudEndRankedBotPvPMatch(int botElo, const MatchData& matchData, bool won, int gameMode) {
    Call(BackendFunctions::RankedBotMatchEnd,
         {{"botElo", botElo}, {"matchData", matchData}, {"result", won ? 1 : 0}, {"gameMode", gameMode}});
}
