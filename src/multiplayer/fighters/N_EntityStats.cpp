#include "multiplayer/fighters/N_EntityStats.h"

#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "multiplayer/match/NetworkView.h"

namespace {

/// HP, AP, MP and magic find have no event.
constexpr std::pair<Stat, RealtimeEvent> kDeltas[] = {
    {Stat::PhysicalDamage, RealtimeEvent::IncPhysicalDmgPer},
    {Stat::MagicalDamage, RealtimeEvent::IncMagicalDmgPer},
    {Stat::Critical, RealtimeEvent::IncCritPer},
    {Stat::Range, RealtimeEvent::IncRange},
    {Stat::Healing, RealtimeEvent::IncHealAmount},
    {Stat::PhysicalResistance, RealtimeEvent::IncPhysicalResistance},
    {Stat::MagialResistance, RealtimeEvent::IncMagicalResistance},
    {Stat::NeutralResistance, RealtimeEvent::IncNeutralResistance},
};

} // namespace

void N_EntityStats::OnCreate() {
    EntityStats::OnCreate();
    NetworkView& view = *Get<NetworkView>();
    for (const auto& [stat, code] : kDeltas)
        view.On(code).Subscribe(
            this, [this, stat = stat](const DuelEvent& event) { EntityStats::TriggerEvent(stat, event[0].Float()); });
    view.On(RealtimeEvent::AddStats).Subscribe(this, &N_EntityStats::OnAddStats);
    view.On(RealtimeEvent::HexEffect).Subscribe(this, [](const DuelEvent& event) {
        if (const Hex* hex = Find<HexMapCreator>()->GetHex(event[0].Text()))
            ShowHexEffect(*hex);
    });
}

void N_EntityStats::TriggerEvent(Stat stat, float change) {
    const auto* delta = std::ranges::find(kDeltas, stat, &std::pair<Stat, RealtimeEvent>::first);
    if (delta != std::end(kDeltas) && change != 0)
        Get<NetworkView>()->Raise(delta->second, {change});
}

// The block travels as its twelve listed values, and then the summons.
void N_EntityStats::AddStats(const ObscuredStats& stats) {
    IEntity& entity = *Get<IEntity>();
    if (!entity.IsMine())
        return;
    std::vector<float> block;
    for (const StatData& stat : ObscuredStats::GetStatsData(stats))
        block.push_back(stat.Value);
    block.push_back(static_cast<float>(stats.MaxSummons));
    Get<NetworkView>()->Raise(RealtimeEvent::AddStats, {block});

    if (stats.MaxHP != 0)
        entity.GetHitpoints()->IncreaseMaxHP(stats.MaxHP);
    if (stats.MaxMP != 0)
        entity.IncreaseMaxMP(stats.MaxMP);
    if (stats.MaxAP != 0)
        entity.IncreaseMaxAP(stats.MaxAP);
}

void N_EntityStats::OnAddStats(const DuelEvent& event) {
    const std::vector<float> block = event[0].ListOf<float>();
    ObscuredStats stats;
    const std::vector<StatData> order = ObscuredStats::GetStatsData(stats);
    if (block.size() != order.size() + 1)
        return;
    for (size_t i = 0; i < order.size(); ++i)
        stats.Add(order[i].Stat, block[i]);
    m_ExtraSummons += static_cast<int>(block.back());
    AddToBlocks(stats);
}

void N_EntityStats::OnTurnStartedOn(const Hex& hex) {
    const IEntity& entity = *Get<IEntity>();
    if (!entity.IsMine() || !entity.IsAlive())
        return;
    InflictHexEffect(hex);
    if (hex.Data().Effects.HasEffect())
        Get<NetworkView>()->Raise(RealtimeEvent::HexEffect, {hex.GetID()});
}
