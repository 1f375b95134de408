#pragma once

#include <vector>

namespace server {

/// The fighters of a duel, their hit points and whose turn it is, worked out from the room's events exactly as the
/// clients work them out. A hero's id is its owner's actor number, and a summon's is its view id.
class DuelRoster {
public:
    struct Fighter {
        int ViewId = 0;
        int Id = 0;
        int HP = 0;
        int MaxHP = 0;

        int Owner() const;
        bool IsAlive() const { return HP > 0; }
    };

    /// False when the id is taken, or the board can't hold another.
    bool Add(const Fighter& fighter);
    const Fighter* FindByView(int viewId) const;
    const Fighter* FindById(int id) const;

    /// Goes right after the fighter on turn, or last when there is none alive. False for the dead and a second time.
    bool JoinTurnOrder(int id);
    int TurnOrderSize() const { return static_cast<int>(m_TurnOrder.size()); }

    void ChangeHP(int viewId, int change);
    /// Also refills. False, and no change, when the maximum would be absurd.
    bool ChangeMaxHP(int viewId, int change);

    void PassTurn();
    /// Null before the first turn.
    const Fighter* OnTurn() const { return FindById(m_TurnId); }
    int Round() const { return m_Round; }

    bool IsHeroAlive(int actor) const;

private:
    Fighter* FindLiving(int viewId);

    std::vector<Fighter> m_Fighters;
    /// The dead keep their places.
    std::vector<int> m_TurnOrder;
    int m_TurnId = 0;
    int m_Round = 0;
};

} // namespace server
