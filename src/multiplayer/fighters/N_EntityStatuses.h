#pragma once

#include "entities/statuses/EntityStatuses.h"

/// Statuses in an online duel: both clients list them as the room says, and only the owner ticks and expires them.
/// No fighter of a duel is immune to them.
class N_EntityStatuses : public EntityStatuses {
public:
    N_EntityStatuses() : EntityStatuses(false) {}
    using EntityStatuses::RemoveStacks;

    void RemoveStacks(StatusType type, int stacks) override;
    /// Sent as one application a stack, so every client hears of each.
    void AddStacks(int stacks) override;

private:
    void OnCreate() override;
    void ApplyStack(StatusType type) override;
    bool IsInCharge() const override;
    bool TellsOfEveryRemoval() const override { return false; }
    void OnDeadHolderTurn(bool isTurnStart) const override;
    bool TicksAfterTurnChanged() const override { return true; }
};
