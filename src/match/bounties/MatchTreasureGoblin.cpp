/*
 * Collects coins from the hits on the goblin and pays them in one sum when the match ends. He
 * stays away while a seasonal event is active, which leaves the place to that event's creature.
 */
#include "match/bounties/MatchTreasureGoblin.h"

#include "engine/core/Random.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "match/flow/MatchSettings.h"
#include "match/referee/MatchState.h"
#include "rewards/currency/PlayerCurrency.h"

void MatchTreasureGoblin::OnCreate() {
    MatchBounty::OnCreate();
    // Only the starting value: TrySpawn reads Chance after OnBeforeSpawned, so a listener can
    // still change it.
    Chance = MatchSettings::Instance().TreasureGoblinChance;
    Find<MatchState>()->OnMatchEnded.Subscribe(this, &MatchTreasureGoblin::PayOut);
}

bool MatchTreasureGoblin::CanAppear() const {
    const Ref<SeasonalEvents> events = Find<SeasonalEvents>();
    return !events || !events->GetActiveEvent();
}

std::vector<const EntityTemplate*> MatchTreasureGoblin::Candidates() const {
    return {MatchSettings::Instance().TreasureGoblin};
}

void MatchTreasureGoblin::TrySpawn() {
    if (Dice().Value() <= Chance)
        SpawnCreature(*MatchSettings::Instance().TreasureGoblin);
}

void MatchTreasureGoblin::OnHit(int hitPointsLost) {
    // A hit of 300 counts as 200 and gives 300 coins; one of 33 gives 49, as 49.5 is cut.
    const int coins = static_cast<int>(std::min(hitPointsLost, MaxGoldIncreasePerHit) * GoldPerDamage);
    m_CoinsCollected += coins;
    ShowCollectEffects("currency/gold", coins, "Coins");
}

void MatchTreasureGoblin::PayOut() {
    // The match limit applies to the sum: 1500 collected coins pay 1000.
    Find<PlayerCurrency>()->Increase(std::min(m_CoinsCollected, kMaxGoldPerMatch), CurrencyType::Soft, true);
}
