#pragma once

#include "contract/rooms/RealtimeEvents.h"
#include "entities/stats/ObscuredStats.h"

enum class DamageType;

/// How stats travel in a duel: one stat's delta as its own event, a whole block as bytes.
namespace StatEvents {

/// Nothing for the stats that have no event: AP, MP, HP and magic find. A code of 0 for them would be
/// `IncPhysicalDmgPer`, and a change of AP or hit points would reach both boards as physical damage.
std::optional<RealtimeEvent> GetRealtimeEvent(Stat stat);
/// The stat whose delta the event carries.
std::optional<Stat> GetStat(RealtimeEvent code);
/// The delta by which a skill of that kind of damage raises its damage.
RealtimeEvent ByteAsDamageType(DamageType type);

/// Thirteen little-endian floats, integers among them, in the order that the room's plugin reads.
RoomBytes WriteStatsBlock(const ObscuredStats& stats);
/// The integers are truncated toward zero. Nothing unless the bytes are exactly one block.
std::optional<ObscuredStats> ReadStatsBlock(const RoomBytes& bytes);

} // namespace StatEvents
