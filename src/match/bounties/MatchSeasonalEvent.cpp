/*
 * Brings in a creature of the active seasonal event and turns the hit points it loses into that
 * event's currency. TrySpawn stores the event and the rate before it spawns, and OnHit relies on
 * both.
 */
#include "match/bounties/MatchSeasonalEvent.h"

#include "engine/core/Random.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "match/flow/MatchSettings.h"

void MatchSeasonalEvent::TrySpawn() {
    const float roll = Dice().Value();
    m_SeasonalEvent = Find<SeasonalEvents>()->GetActiveEvent();
    if (!m_SeasonalEvent)
        return;
    // One roll serves the whole list, and the first match wins. With chances of 0.2 and 0.5 in
    // that order, a roll of 0.1 takes the first creature, 0.3 the second and 0.6 none.
    for (const SeasonalEntity& creature : MatchSettings::Instance().SeasonEntities) {
        if (creature.SeasonalId == m_SeasonalEvent->Id && creature.Chance >= roll) {
            m_CurrencyPerDamage = creature.CurrencyPerHit;
            return SpawnCreature(*creature.Fighter);
        }
    }
}

std::vector<const EntityTemplate*> MatchSeasonalEvent::Candidates() const {
    std::vector<const EntityTemplate*> creatures;
    const Ref<SeasonalEvents> events = Find<SeasonalEvents>();
    if (const SeasonalEvent* event = events ? events->GetActiveEvent() : nullptr) {
        for (const SeasonalEntity& creature : MatchSettings::Instance().SeasonEntities) {
            if (creature.SeasonalId == event->Id)
                creatures.push_back(creature.Fighter);
        }
    }
    return creatures;
}

void MatchSeasonalEvent::OnHit(int hitPointsLost) {
    const float amount = m_CurrencyPerDamage * static_cast<float>(hitPointsLost);
    if (amount <= 0)
        return;
    // The fraction is dropped hit by hit: 15 hit points at a rate of 0.5 make 7.5 and credit 7.
    const int credited = static_cast<int>(amount);
    m_SeasonalEvent->AddCurrency(credited);
    ShowCollectEffects(m_SeasonalEvent->CurrencyIcon, credited, m_SeasonalEvent->CurrencyName);
}
