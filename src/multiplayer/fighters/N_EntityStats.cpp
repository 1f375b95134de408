/*
 * Sends a fighter's stat changes as events through its NetworkView and applies them to the
 * underlying EntityStats when such events arrive. The public overrides raise events, and the
 * handlers that OnCreate subscribes do the work by calling the EntityStats versions by qualified
 * name. That qualification matters: an unqualified call would reach the override here and send the
 * change out again.
 */
#include "multiplayer/fighters/N_EntityStats.h"

#include "board/grid/Hex.h"
#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "multiplayer/match/NetworkView.h"
#include "multiplayer/realtime/StatEvents.h"

using enum RealtimeEvent;

void N_EntityStats::OnCreate() {
    EntityStats::OnCreate();
    NetworkView& view = *Get<NetworkView>();
    for (const RealtimeEvent code : {IncPhysicalDmgPer, IncCritPer, IncRange, IncMagicalDmgPer, IncHealAmount,
                                     IncMagicalResistance, IncPhysicalResistance, IncNeutralResistance}) {
        // The stat is looked up once and captured by value. The result of GetStat is dereferenced
        // unchecked, so a code added to this list must have a stat in StatEvents.
        view.On(code).Subscribe(this, [this, stat = *StatEvents::GetStat(code)](const DuelEvent& event) {
            const RoomValue& delta = event[0];
            // Takes whole and fractional numbers alike, since TriggerEvent sends range and healing
            // as integers: a range change of 2 travels as the integer 2 and is applied as 2.0.
            EntityStats::TriggerEvent(stat, delta.Is<int>() ? static_cast<float>(delta.Int()) : delta.Float());
        });
    }
    view.On(RealtimeEvent::AddStats).Subscribe(this, [this](const DuelEvent& event) {
        if (const std::optional<ObscuredStats> block = StatEvents::ReadStatsBlock(event[0].Bytes()))
            OnAddStats(*block);
    });
    // The old tile, the first item, needs no undoing here: the live stats are summed afresh from the tile that the
    // fighter stands on, so a stale old id can take nothing off a tile that this board never gave.
    view.On(RealtimeEvent::SetHexStats).Subscribe(this, [this](const DuelEvent& event) {
        // An id that this board does not have leaves the stats as they were.
        if (Hex* hex = Find<HexMapCreator>()->GetHex(event[1].Text()))
            EntityStats::SetHexStats(*hex);
    });
    view.On(HexEffect).Subscribe(this, [](const DuelEvent& event) {
        if (const Hex* hex = Find<HexMapCreator>()->GetHex(event[0].Text()))
            ShowHexEffect(*hex);
    });
}

// Range and healing are whole numbers on the wire too.
void N_EntityStats::TriggerEvent(Stat stat, float change) {
    // A stat without an event code is dropped here, with nothing sent or changed.
    const std::optional<RealtimeEvent> code = StatEvents::GetRealtimeEvent(stat);
    if (!code)
        return;
    // The cast cuts towards zero, so a range change of 1.9 goes out as 1 and one of -1.9 as -1.
    const bool isWhole = stat == Stat::Range || stat == Stat::Healing;
    Get<NetworkView>()->Raise(*code, {isWhole ? RoomValue(static_cast<int>(change)) : RoomValue(change)});
}

void N_EntityStats::SetHexStats(Hex& hex) {
    if (!Get<IEntity>()->IsMine())
        return;
    // Braces evaluate left to right, so the exchange yields the previous id first while storing
    // the new one. After a move from tile A to tile B the event carries A, then B.
    Get<NetworkView>()->Raise(RealtimeEvent::SetHexStats, {std::exchange(m_HexId, hex.GetID()), hex.GetID()});
}

void N_EntityStats::AddStats(const ObscuredStats& stats) {
    IEntity& entity = *Get<IEntity>();
    if (!entity.IsMine())
        return;
    Get<NetworkView>()->Raise(RealtimeEvent::AddStats, {StatEvents::WriteStatsBlock(stats)});

    // The maximums are also raised through the hitpoints and the entity, by the owner alone. The
    // tests skip zero but let negative amounts through.
    if (stats.MaxHP != 0)
        entity.GetHitpoints()->IncreaseMaxHP(stats.MaxHP);
    if (stats.MaxMP != 0)
        entity.IncreaseMaxMP(stats.MaxMP);
    if (stats.MaxAP != 0)
        entity.IncreaseMaxAP(stats.MaxAP);
}

// Unlike the single-player blocks, this one takes the summons too.
void N_EntityStats::OnAddStats(const ObscuredStats& block) {
    m_ExtraSummons += block.MaxSummons;
    AddToBlocks(block);
}

void N_EntityStats::OnTurnStartedOn(const Hex& hex) {
    const IEntity& entity = *Get<IEntity>();
    // Comes before the ownership test, so the copy on either client logs a dead fighter.
    if (!entity.IsAlive()) {
        Log::Info("[N_EntityStats] OnTurnChanged entity is not alive, ignoring hex effect");
        return;
    }
    if (!entity.IsMine())
        return;
    // The effect itself is inflicted here on the owner's client; the event that follows merely has
    // the tile's effect shown.
    InflictHexEffect(hex);
    if (hex.Data().Effects.HasEffect())
        Get<NetworkView>()->Raise(HexEffect, {hex.GetID()});
}
