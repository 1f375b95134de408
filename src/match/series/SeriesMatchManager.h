#pragma once

#include "match/flow/MatchManager.h"
#include "match/referee/SingleplayerMatchState.h"

class EntityTemplate;
class Hex;

/// The base of a match that is a series of fights without a rest, such as a raid's rooms or the draft's waves.
class SeriesMatchManager : public MatchManager {
public:
    /// With the number of the room or wave: at the start of the match, and whenever the next is ready.
    Event<int> OnFightBegun;

    /// True until the last fight has begun.
    bool HasFightToCome() const { return m_IsChanging || HasFight(m_Fight + 1); }
    /// Leads over to the next fight, unless that is under way already. False after the last, or when the next can't
    /// begin.
    bool SetNextFight();
    /// Whether a player who has fallen would be left with no way out of the series: the match then ends as a loss.
    virtual bool IsStrandedWithoutPlayer() const { return HasFightToCome(); }

protected:
    void OnCreate() override;

    /// Fights are numbered from 1.
    int CurrentFight() const { return m_Fight; }
    virtual bool HasFight(int number) const = 0;
    /// Asked once the next fight exists and no change is under way; false ends the match as a win.
    virtual bool CanLeadOver() { return true; }
    /// Runs in an intermission. It calls `CountFight` and brings the next enemies in.
    virtual Routine ChangeRoutine() = 0;
    void CountFight() { ++m_Fight; }
    /// On a random free tile when `hex` is null or taken, as two fighters would otherwise share one tile. Null when the
    /// board is full.
    static Ref<IEntity> SpawnEnemy(const EntityTemplate& fighter, Hex* hex = nullptr);

private:
    Routine LeadOver();

    int m_Fight = 1;
    bool m_IsChanging = false;
};

/// The referee of a series: a won fight leads to the next.
class SeriesMatchState : public SingleplayerMatchState {
public:
    /// Looks at the board as it does after a death.
    void Judge() { CheckMatchEnded(); }

private:
    bool CheckMatchEnded() override;
    bool ContinueAfterWin() override;
};
