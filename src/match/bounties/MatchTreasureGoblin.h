#pragma once

#include "match/bounties/MatchBounty.h"

/// A goblin who drops gold when he is hit. It is paid out when the match ends, won or lost.
class MatchTreasureGoblin : public MatchBounty {
public:
    /// The most hit points of one hit that count.
    static constexpr int MaxGoldIncreasePerHit = 200;
    static constexpr float GoldPerDamage = 1.5f;
    static constexpr int kMaxGoldPerMatch = 1000;

    float Chance = 0;

private:
    void OnCreate() override;
    bool CanAppear() const override;
    std::vector<const EntityTemplate*> Candidates() const override;
    void TrySpawn() override;
    void OnHit(int hitPointsLost) override;
    void PayOut();

    int m_CoinsCollected = 0;
};
