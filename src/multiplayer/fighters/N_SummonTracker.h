#pragma once

#include "entities/summons/SummonTracker.h"

struct DuelEvent;

/// The summons of an online duel: the owner of a summon says when it is made and when it is gone, and both clients
/// list it then, whatever view the event comes from.
class N_SummonTracker : public SummonTracker {
protected:
    void OnCreate() override;
    void UnRegisterSummon(int entityId) override;

private:
    void OnRegisterSummon(const DuelEvent& event);
};
