/*
 * Turns stats into what a duel sends, and back. One table pairs a stat with the event that carries
 * its delta and is searched from either side. The other lists the fields of a block in byte order,
 * and both the writer and the reader walk it, so the two cannot disagree on the layout.
 */
#include "multiplayer/realtime/StatEvents.h"

#include "skills/SkillEnums.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace StatEvents {
namespace {

// The first match wins in either direction, so a stat or an event entered twice would not survive
// the way there and back.
constexpr std::pair<Stat, RealtimeEvent> kDeltas[] = {
    {Stat::PhysicalDamage, RealtimeEvent::IncPhysicalDmgPer},
    {Stat::Critical, RealtimeEvent::IncCritPer},
    {Stat::Range, RealtimeEvent::IncRange},
    {Stat::MagicalDamage, RealtimeEvent::IncMagicalDmgPer},
    {Stat::Healing, RealtimeEvent::IncHealAmount},
    {Stat::MagialResistance, RealtimeEvent::IncMagicalResistance},
    {Stat::PhysicalResistance, RealtimeEvent::IncPhysicalResistance},
    {Stat::NeutralResistance, RealtimeEvent::IncNeutralResistance},
};

/// A field of the block, in the block's order.
struct BlockField {
    // Each entry of the table sets one of the two pointers; a null `Fraction` tells the loops that
    // the field is an integer.
    float ObscuredStats::*Fraction = nullptr;
    int ObscuredStats::*Whole = nullptr;
};

constexpr BlockField kBlock[] = {
    {.Fraction = &ObscuredStats::PhysicalDamagePer},
    {.Fraction = &ObscuredStats::MagicalDamagePer},
    {.Whole = &ObscuredStats::Range},
    {.Fraction = &ObscuredStats::CriticalPer},
    {.Whole = &ObscuredStats::Healing},
    {.Whole = &ObscuredStats::MaxSummons},
    {.Whole = &ObscuredStats::MaxAP},
    {.Whole = &ObscuredStats::MaxHP},
    {.Whole = &ObscuredStats::MaxMP},
    {.Fraction = &ObscuredStats::MagicalResistancePer},
    {.Fraction = &ObscuredStats::PhysicalResistancePer},
    {.Whole = &ObscuredStats::MagicFind},
    {.Fraction = &ObscuredStats::NeutralResistancePer},
};
// Thirteen entries of four bytes make 52; a field added to the table alone stops the build here.
static_assert(std::size(kBlock) * sizeof(float) == RealtimeEvents::StatsBlockBytes);

// Shifts give the same byte order on any machine, lowest first: 1.0f is 0x3F800000 and becomes 00
// 00 80 3F.
void WriteFloat(float value, std::uint8_t* to) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        to[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float ReadFloat(const std::uint8_t* from) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(from[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

/// A float outside the range of an integer field is as meaningless as any other, and must not be undefined.
int Truncate(float value) {
    // The clamp keeps the cast within an int: 7.9 gives 7, 1e12 gives 1000000000, and NaN or an
    // infinity gives 0.
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e9f, 1e9f)) : 0;
}

} // namespace

std::optional<RealtimeEvent> GetRealtimeEvent(Stat stat) {
    const auto* found = std::ranges::find(kDeltas, stat, &std::pair<Stat, RealtimeEvent>::first);
    return found != std::end(kDeltas) ? std::optional(found->second) : std::nullopt;
}

std::optional<Stat> GetStat(RealtimeEvent code) {
    const auto* found = std::ranges::find(kDeltas, code, &std::pair<Stat, RealtimeEvent>::second);
    return found != std::end(kDeltas) ? std::optional(found->first) : std::nullopt;
}

RealtimeEvent ByteAsDamageType(DamageType type) {
    return type == DamageType::Magical ? RealtimeEvent::IncMagicalDmgPer : RealtimeEvent::IncPhysicalDmgPer;
}

RoomBytes WriteStatsBlock(const ObscuredStats& stats) {
    RoomBytes bytes(RealtimeEvents::StatsBlockBytes);
    for (size_t i = 0; i < std::size(kBlock); ++i) {
        const BlockField& field = kBlock[i];
        // An integer travels as a float, which is exact up to 16777216. Field 2, the range, lands
        // in bytes 8 to 11.
        WriteFloat(field.Fraction ? stats.*field.Fraction : static_cast<float>(stats.*field.Whole), &bytes[4 * i]);
    }
    return bytes;
}

std::optional<ObscuredStats> ReadStatsBlock(const RoomBytes& bytes) {
    if (bytes.size() != RealtimeEvents::StatsBlockBytes)
        return std::nullopt;
    ObscuredStats stats;
    for (size_t i = 0; i < std::size(kBlock); ++i) {
        const BlockField& field = kBlock[i];
        const float value = ReadFloat(&bytes[4 * i]);
        // A NaN or an infinity costs its own field alone, which becomes 0; the rest of the block
        // is still read.
        if (field.Fraction)
            stats.*field.Fraction = std::isfinite(value) ? value : 0;
        else
            stats.*field.Whole = Truncate(value);
    }
    return stats;
}

} // namespace StatEvents
