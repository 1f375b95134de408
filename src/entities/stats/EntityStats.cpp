/*
 * Keeps a fighter's stats in three blocks and applies its tile's effects when its turn begins.
 * Permanent additions enter both the own and the static block, while changes through TriggerEvent
 * enter the own block alone. After either, or after a change of tile, SumLiveStats rebuilds the
 * live block that the getters read. MatchState's turn event leads to the tile effects, which act
 * on the hit points, statuses and points of the IEntity beside this component.
 */
#include "entities/stats/EntityStats.h"

#include "board/tiles/HexDataType.h"
#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/equipment/EntityEquipment.h"
#include "foundation/audio/GameAudio.h"
#include "match/referee/MatchState.h"

namespace {

/// A tile's start-of-turn effect shows a little below the middle of its face.
constexpr Vec2 kHexEffectOffset{0, -0.1f};

} // namespace

EntityStats::EntityStats(const ObscuredStats& baseStats)
    : m_OwnStats(baseStats), m_Stats(baseStats), m_StaticStats(baseStats) {}

void EntityStats::OnCreate() {
    Find<MatchState>()->OnTurnChanged.Subscribe(this, &EntityStats::OnTurnChanged);
}

float EntityStats::GetResistance(DamageType type) const {
    switch (type) {
    case DamageType::Physical:
        return m_Stats.PhysicalResistancePer;
    case DamageType::Magical:
        return m_Stats.MagicalResistancePer;
    case DamageType::Neutral:
        return m_Stats.NeutralResistancePer;
    }
    // Reached only by a value outside the three damage types.
    return 0;
}

int EntityStats::GetGearScore() const {
    const Ref<EntityEquipment> equipment = Get<EntityEquipment>();
    return equipment ? equipment->GetGearScore() : 0;
}

void EntityStats::SetHexStats(Hex& hex) {
    m_CurrentHex = &hex;
    SumLiveStats();
}

void EntityStats::AddStats(const ObscuredStats& stats) {
    const Ref<IEntity> entity = Get<IEntity>();
    // The maxima in use are held by the hit points and the entity, not by these blocks, so they
    // must be raised separately.
    entity->GetHitpoints()->IncreaseMaxHP(stats.MaxHP);
    entity->IncreaseMaxMP(stats.MaxMP);
    entity->IncreaseMaxAP(stats.MaxAP);
    AddToBlocks(stats);
}

void EntityStats::AddToBlocks(const ObscuredStats& stats) {
    m_OwnStats.Add(stats);
    m_StaticStats.Add(stats);
    SumLiveStats();
}

void EntityStats::TriggerEvent(Stat stat, float change) {
    // These four are ignored here: they change neither the blocks nor the fighter's maxima.
    if (stat == Stat::HP || stat == Stat::AP || stat == Stat::MP || stat == Stat::MagicFind)
        return;
    m_OwnStats.Add(stat, change);
    SumLiveStats();
}

void EntityStats::SumLiveStats() {
    // Starts afresh from the own stats. With an own range of 2, a tile that adds 1 gives 3, and
    // moving on to a plain tile gives 2 again.
    m_Stats = m_OwnStats;
    if (m_CurrentHex)
        m_Stats.Add(m_CurrentHex->Data().Stats);
}

void EntityStats::OnTurnChanged(int onTurnId) {
    // The event comes for every fighter's turn, so the id picks out this one's. Until SetHexStats
    // is called there is no tile to act.
    if (m_CurrentHex && onTurnId == Get<IEntity>()->GetId())
        OnTurnStartedOn(*m_CurrentHex);
}

void EntityStats::OnTurnStartedOn(const Hex& hex) {
    ShowHexEffect(hex);
    InflictHexEffect(hex);
}

void EntityStats::InflictHexEffect(const Hex& hex) {
    const HexEffects& effects = hex.Data().Effects;
    const Ref<IEntity> entity = Get<IEntity>();
    const Ref<IEntityHitpoints> hitpoints = entity->GetHitpoints();

    // Statuses are removed before the tile's damage and healing are applied.
    entity->GetStatuses()->RemoveStacks(effects.RemovedStatuses);
    if (effects.DamagePercentage > 0) {
        // The fraction is of maximum, not current, hit points and is cut to a whole number: 0.15
        // of 90 is 13.5, so 13 are lost.
        const int damage = static_cast<int>(effects.DamagePercentage * static_cast<float>(hitpoints->GetMax()));
        hitpoints->IncreaseHP(-damage, DamageType::Neutral);
    }
    if (effects.Heal > 0)
        hitpoints->IncreaseHP(effects.Heal, DamageType::Neutral);
    // Unlike damage and healing, movement and action points may go either way, so a negative value
    // takes some away.
    if (effects.MP != 0)
        entity->IncreaseMP(effects.MP);
    if (effects.AP != 0)
        entity->IncreaseAP(effects.AP);
}

void EntityStats::ShowHexEffect(const Hex& hex) {
    const HexVisuals& visuals = hex.Data().Visuals;
    GameAudio::PlaySound(visuals.EffectAudioClip);
    if (!visuals.Effect.empty()) {
        WorldEffect::Play("entities/figure/Flourish.qml", Find<HexMapCreator>()->GetPosition(hex) + kHexEffectOffset,
                          {{"sprite", visuals.Effect}, {"z", BoardOrder::kEffects}});
    }
}
