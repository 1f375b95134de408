#pragma once

#include "contract/BackendRecords.h"
#include "contract/GameMode.h"
#include "engine/scene/Component.h"

/// The player's rating in each ranked mode: a mirror of the backend's statistics, which only the server moves.
class EloScore : public Component {
public:
    Event<> OnUpdated;

    /// 0 for a mode that is not ranked.
    int GetEloScore(GameMode mode) const;
    /// Takes over the ratings that are among the statistics.
    void SetEloScores(const std::vector<StatisticValue>& statistics);
    /// Moves the rating as the server does for this result.
    void SetNewElo(int opponentElo, bool won, GameMode mode);

    /// The rating before the last rated match of this run, and the current one before the first.
    int GetPreviousElo(GameMode mode) const;
    int GetChange(GameMode mode) const { return GetEloScore(mode) - GetPreviousElo(mode); }
    static int GetEloRating(int mine, int opponent, bool won);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAuthenticated(const CombinedInfo& info);

    std::map<GameMode, int> m_CurrentEloScores{{GameMode::Multiplayer_Classic, 0}, {GameMode::Multiplayer_Skill, 0}};
};
