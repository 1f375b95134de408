#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"
#include "match/referee/MatchResult.h"

/// The record of the current or last ranked match, or friendly duel. It is kept in the preferences, so that the end
/// screen can read it when the match scene is gone, and the next start can report a match that was cut short. Each
/// ranked scene has one, which clears the record when it is created.
class RankedMatchData : public Component {
public:
    /// The mode of the last search, which is the mode of the match that it led to.
    static GameMode GetLaunchedMode();
    static void SetLaunchedMode(GameMode mode);

    static void SaveOpponentName(std::string_view name);
    static void SaveOpponentAvatarId(std::string_view id);
    static void SaveOpponentElo(int rating);
    static void SaveOpponentBackendId(std::string id);

    static std::string GetOpponentName();
    static std::string GetOpponentAvatarId();
    static int GetOpponentElo();
    /// Empty for a bot.
    static const std::string& GetOpponentBackendId();
    /// Whether the last match was against a player.
    static bool IsRealPvp();
    static GameMode GetGameMode();
    /// "(Classic)" or "(Skill)".
    static std::string GetGameModeString(GameMode mode);
    /// Such as "Ranked (Classic)" or "Friendly (Skill)".
    static std::string GetTitle(GameMode mode, bool isRanked);
    /// False for a friendly duel, which the server settles as nothing; true before any match.
    static bool IsRanked();
    static MatchResult GetPreviousMatchResult();
    static bool IsGameInProgress() { return GetPreviousMatchResult() == MatchResult::Progress; }

    /// Stores the result and, for a ranked match, reports it and moves the local rating and counters.
    static void SetMatchEnd(MatchResult result);
    static void ResetData();

private:
    void OnCreate() override;
    void OnMatchStarted();

    bool m_HasMatchStarted = false;
};
