#pragma once

#include "entities/summons/SummonTracker.h"

struct DuelEvent;

/// The summons of an online duel: the summoner's client tells of a new summon, every client tells of every death, and
/// both clients list and unlist them as those words arrive, whatever view they come from.
class N_SummonTracker : public SummonTracker {
protected:
    void OnCreate() override;
    void RegisterSummon(int skillId, int summonerId, IEntity& entity) override;
    void UnRegisterSummon(int entityId) override;

private:
    void OnRegisterSummon(const DuelEvent& event);
};
