#pragma once

#include "entities/hitpoints/EntityHitpoints.h"

struct DuelEvent;

/// Hit points in an online duel: the client that causes a change decides it, and both apply it when it arrives.
/// A death follows from that change alone, so that no owner can put it off.
class N_EntityHitpoints : public EntityHitpoints {
public:
    using EntityHitpoints::EntityHitpoints;
    using EntityHitpoints::IncreaseHP;

    /// Counts the stacks that hits still in flight have used up.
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
    void OnIncHP(const DuelEvent& event);

    int m_AbsorptionsInFlight = 0;
    bool m_HasLastChangeLanded = false;
};
