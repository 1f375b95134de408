#pragma once

#include "contract/GameMode.h"
#include "match/referee/MatchState.h"

/// The referee of a match that runs on this device alone: starts it, judges each death, and ends it.
class SingleplayerMatchState : public MatchState {
public:
    /// With draws, a match in which nobody who counts is left alive has no winner.
    enum class Draws { Disabled, Enabled };

    Event<GameMode, const std::string&> OnEnemyDied;
    Event<> OnPlayerDied;

    explicit SingleplayerMatchState(Draws draws = Draws::Disabled) : m_Draws(draws) {}

    /// Call it once the board and both sides are there.
    virtual void StartMatch();
    void Surrender();
    void SetEntityDeath(int entityId, const std::string& entityName) override;

protected:
    /// True when the match is over, or has been handed to its next wave or room.
    virtual bool CheckMatchEnded();
    /// A mode of several waves or rooms starts the next one here, and answers true.
    virtual bool ContinueAfterWin() { return false; }
    virtual bool HasPlayerWon() const;
    virtual bool IsMustKillEnemyAlive() const;
    bool HasPlayerLost() const { return GetMyAlivePlayers().empty(); }
    void EndMatch(MatchResult result);

private:
    Routine StartMatchRoutine();
    bool IsMustKillEntityAlive() const;

    Draws m_Draws;
    bool m_IsEnding = false;
};
