#pragma once

#include "entities/hitpoints/EntityHitpoints.h"

class ActionHold;
struct DuelEvent;

/// Hit points in an online duel: the client that causes a change decides it, and both apply it when it arrives.
/// A death follows from the change that leaves none, on both clients at once; the owner announces it, and the turn
/// waits for that. The room decides the duel from its own record of hit points, whatever an owner says.
class N_EntityHitpoints : public EntityHitpoints {
public:
    explicit N_EntityHitpoints(int maxHP);
    ~N_EntityHitpoints() override;
    using EntityHitpoints::IncreaseHP;

    /// Counts the stacks that hits still in flight have used up: the removal of a stack comes back only with its
    /// event, and until then one stack would absorb every hit of a repeated attack instead of one.
    bool IsInvunerable() const override;

    /// `onFinished` is not called for a hit that is absorbed, or that finds the fighter dead.
    void IncreaseHP(const HpUpdate& update, Callback<int> onFinished) override;
    void IncreaseMaxHP(int amount) override;
    /// Always an ordinary death.
    void RemoveFromMatch(bool silent, bool instant) override;

    /// Dies on this client, without asking the room.
    void Fall() { EntityHitpoints::RemoveFromMatch(false, false); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnIncHP(const DuelEvent& event);
    void OnSetHP(const DuelEvent& event);
    void OnSetDeath();
    Routine DeathRoutine();

    std::unique_ptr<ActionHold> m_DeathAwaited;
    int m_AbsorptionsInFlight = 0;
    bool m_HasLastChangeLanded = false;
};
