#pragma once

#include "match/bounties/MatchBounty.h"

struct SeasonalEvent;

/// The creature of the running seasonal event, which drops that event's currency hit by hit.
class MatchSeasonalEvent : public MatchBounty {
private:
    std::vector<const EntityTemplate*> Candidates() const override;
    void TrySpawn() override;
    void OnHit(int hitPointsLost) override;

    const SeasonalEvent* m_SeasonalEvent = nullptr;
    float m_CurrencyPerDamage = 1;
};
