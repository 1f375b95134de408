#pragma once

#include "entities/summons/SummonTracker.h"

struct DuelEvent;

/// The summons of an online duel: the owner of a summon says when it is made and when it is gone, and both clients
/// list it then, whatever view the event comes from.
class N_SummonTracker : public SummonTracker {
public:
    /// On the summoner's client, for a summon that it has just made.
    void AnnounceSummon(int skillId, int summonerId, const IEntity& summon);

protected:
    void OnCreate() override;
    void UnRegisterSummon(int entityId) override;

private:
    void OnRegisterSummon(const DuelEvent& event);
};
