/*
 * Gathers the orbs of the player's gear into a list and turns match events into triggers for it.
 * OnCreate fills the list and subscribes. Each handler names the trigger and adds what belongs to
 * it, such as the launch or the summon, and TriggerOrbs adds the host and passes the result to the
 * orbs in list order. Events that carry the id of a turn or a summoner are first compared with the
 * host's, so that the orbs answer for their own fighter.
 */
#include "entities/orbs/EntityEquipmentOrbs.h"

#include "entities/contracts/HpUpdate.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/spawning/EntitiesListener.h"
#include "entities/spawning/EntitySpawner.h"
#include "items/equipment/Equipment.h"
#include "items/orbs/Orbs.h"
#include "match/bounties/MatchTreasureGoblin.h"
#include "match/referee/MatchState.h"
#include "skills/launch/ISkillLauncher.h"

std::vector<int> EntityEquipmentOrbs::GetPlayerOrbIds() {
    std::vector<int> ids;
    const Ref<Equipment> equipment = Find<Equipment>();
    if (!equipment)
        return ids;
    for (const WearableItemData& item : equipment->GetEquippedItemsData()) {
        for (const int id : item.GetOrbIds(false)) {
            // These ids count only if they name an orb that has been crafted. The item's static
            // ids below are added without either check, and SetOrbs later drops those that name no
            // orb.
            if (Orbs::GetOrb(id) && Find<Orbs>()->IsOrbCrafted(id))
                ids.push_back(id);
        }
        ids.insert(ids.end(), item.Item->StaticOrbIds.begin(), item.Item->StaticOrbIds.end());
    }
    return ids;
}

void EntityEquipmentOrbs::SetOrbs(const std::vector<int>& orbIds) {
    m_Orbs.clear();
    for (const int id : orbIds) {
        if (const PassiveSkill* orb = Orbs::GetOrb(id))
            m_Orbs.push_back(orb);
    }
}

void EntityEquipmentOrbs::SetPlayerOrbs() {
    // With custom stats the gear is not read, and the list keeps whatever SetOrbs gave it before,
    // or stays empty.
    if (MatchState::IsCustomStatsInUse())
        return;
    SetOrbs(GetPlayerOrbIds());
    RefreshOrbs();
}

void EntityEquipmentOrbs::RefreshOrbs() const {
    for (const PassiveSkill* orb : m_Orbs)
        orb->RefreshData();
}

void EntityEquipmentOrbs::OnCreate() {
    m_Host = Get<IEntity>();
    SetPlayerOrbs();

    const Ref<MatchState> match = Find<MatchState>();
    match->OnMatchStarted.Subscribe(this, &EntityEquipmentOrbs::OnMatchStarted);
    match->OnTurnChanged.Subscribe(this, &EntityEquipmentOrbs::OnTurnChanged);
    // A component created when the round is no longer negative does not subscribe, and so never
    // fires OnFirstRoundLaunched.
    if (match->Round() < 0) {
        match->OnRoundChanged.Subscribe(this, [this](int round) {
            if (round != MatchState::FIRST_ROUND)
                return;
            Find<MatchState>()->OnRoundChanged.Unsubscribe(this);
            TriggerOrbs({PassiveTrigger::OnFirstRoundLaunched});
        });
    }
    match->OnBeforeTurnEnds.Subscribe(this, [this](int onTurnId) {
        if (onTurnId == m_Host->GetId())
            TriggerOrbs({PassiveTrigger::OnBeforeMyTurnEnded});
    });
    Find<EntitySpawner>()->OnSummonSpawned.Subscribe(this, [this](int, int summonerId, IEntity& summon) {
        if (summonerId == m_Host->GetId())
            TriggerOrbs({.Trigger = PassiveTrigger::OnSummonSpawned, .SummonedEntity = &summon});
    });
    Find<EntitiesListener>()->OnHPChanged.Subscribe(this, &EntityEquipmentOrbs::OnAnyHPChanged);
    if (const Ref<MatchTreasureGoblin> goblin = Find<MatchTreasureGoblin>())
        goblin->OnBeforeSpawned.Subscribe(this, [this] { TriggerOrbs({PassiveTrigger::OnBeforeGoblinSummoned}); });
}

void EntityEquipmentOrbs::OnMatchStarted() {
    // The launcher and the movement are subscribed to here and not in OnCreate, so launches and
    // moves before the match starts fire no orb.
    Find<MatchState>()->OnMatchStarted.Unsubscribe(this);
    m_Host->GetLauncher()->OnLaunched.Subscribe(this, [this](const SkillLaunchData& launch) {
        if (launch.IsBefore)
            TriggerOrbs({.Trigger = PassiveTrigger::OnMySkillLaunched, .SkillData = &launch});
    });
    m_Host->GetMovement()->OnMoveChanged.Subscribe(this,
                                                   [this] { TriggerOrbs({PassiveTrigger::OnMyMoveStateChanged}); });
    TriggerOrbs({PassiveTrigger::OnMatchStarted});
}

void EntityEquipmentOrbs::OnTurnChanged(int onTurnId) {
    // The event carries only the id of the new turn, so the end of the host's turn is read from
    // who had the previous one. If the host follows itself, the first branch wins and only
    // OnMyTurnStarted fires.
    if (onTurnId == m_Host->GetId())
        TriggerOrbs({PassiveTrigger::OnMyTurnStarted});
    else if (Find<MatchState>()->GetEntityOnPrevTurn() == m_Host)
        TriggerOrbs({PassiveTrigger::OnMyTurnEnded});
}

void EntityEquipmentOrbs::OnAnyHPChanged(const HpUpdateData& change) {
    // The dealer is judged by whose turn it is. A change of -5 on another fighter during the
    // host's turn counts; a gain of 5, a neutral loss, a loss of the host's own or one on
    // another's turn does not.
    const bool isDamage = change.Difference < 0 && change.DamageType != DamageType::Neutral;
    if (isDamage && change.OnTurnId == m_Host->GetId() && change.Entity != m_Host)
        TriggerOrbs({.Trigger = PassiveTrigger::OnDealtDamage, .HPUpdateData = &change});
}

// Taken by value, so the host can be filled in here and no handler has to do it.
void EntityEquipmentOrbs::TriggerOrbs(PassiveUpdateData data) {
    data.HostEntity = m_Host.Get();
    for (const PassiveSkill* orb : m_Orbs)
        orb->TriggerPassive(data);
}
