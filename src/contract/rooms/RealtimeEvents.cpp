#include "contract/rooms/RealtimeEvents.h"

#include <algorithm>
#include <cmath>

namespace RealtimeEvents {
namespace {

using enum RealtimeEvent;
using enum Subject;
using enum Sender;

constexpr size_t kMaxTextBytes = 128;
constexpr size_t kMaxListItems = 256;

// clang-format off
constexpr Rule kRules[] = {
    // The opening.
    {SetName,               "s",          Connection, Owner},         // the server writes the name
    {SetPersonalData,       "iss",        Connection, Owner},         // rating, avatar, player id; it writes those too
    {RegisterClient,        "i",          Scene,      Master},        // actor
    {InitEntity,            "",           Connection, Master},
    {UpdateAlivePlayers,    "i",          Scene,      Master},        // hero
    {SetSkin,               "iii",        Fighter,    Owner},         // face, skin colour, hair
    {SetEquipment,          "*(iii*i)",   Fighter,    Owner},         // of each item its kind, rarity, tier and orbs
    {Ready,                 "",           Connection, Owner},
    {StartMatch,            "",           Scene,      Master},
    {SetOrbs,               "*i",         Fighter,    Owner},
    {SetPet,                "ii",         Fighter,    Owner},         // pet, generation
    {SetFirstTurn,          "",           Scene,      Master},

    // Turns and the result.
    {SetTurn,               "",           Scene,      Anyone},        // the plugin knows whose turn it is to end
    {Settled,               "i",          Scene,      Anyone},        // the number of the barrier
    {NewTurnStarted,        "iiiff",      Scene,      OnTurn},        // HP, AP, MP, physical and magical resistance
    {NewRoundStarted,       "i",          Scene,      Anyone},        // round
    {ConfirmResult,         "i",          Scene,      Anyone},        // winning team

    // The board.
    {UpdateHexData,         "si",         Scene,      OnTurn},        // tile, kind
    {UpdateHexDataAll,      "*(si)",      Scene,      OnTurn},
    {HexEffect,             "s",          Fighter,    OwnerOnTurn},   // tile

    // What a fighter does.
    {SkillLaunched,         "si*sb",      Fighter,    OwnerOnTurn},   // target, skill, those affected, critical
    {HexSkillLaunched,      "si*sb",      Fighter,    OwnerOnTurn},
    {SetPath,               "*s",         Fighter,    OwnerOnTurn},   // tiles
    {UpdateSummon,          "",           Fighter,    OwnerOnTurn},
    {RegisterSummon,        "ii",         Fighter,    OwnerOnTurn},   // skill, summoner

    // What is done to it.
    {IncHP,                 "iiiib",      Fighter,    OnTurn},        // change, damage type, cause, resisted, critical
    {AbsorbDamage,          "",           Fighter,    OnTurn},
    {SetHex,                "s",          Fighter,    OnTurn},        // tile
    {SetTargetPosition,     "i",          Fighter,    OnTurn},        // how the figure follows
    {IncAP,                 "i",          Fighter,    OwnerOrOnTurn},
    {IncMP,                 "i",          Fighter,    OwnerOrOnTurn},
    {SetAP,                 "i",          Fighter,    OwnerOrOnTurn},
    {SetMP,                 "i",          Fighter,    OwnerOrOnTurn},
    {StatusApplied,         "i",          Fighter,    OwnerOrOnTurn}, // status
    {StatusStacksRemoved,   "ii",         Fighter,    OwnerOrOnTurn}, // status, stacks

    // Its stats.
    {AddStats,              "*f",         Fighter,    Owner},         // the stat block
    {IncMaxHP,              "i",          Fighter,    Owner},
    {IncreaseMaxAP,         "i",          Fighter,    Owner},
    {IncreaseMaxMP,         "i",          Fighter,    Owner},
    {IncPhysicalDmgPer,     "f",          Fighter,    OwnerOrOnTurn},
    {IncMagicalDmgPer,      "f",          Fighter,    OwnerOrOnTurn},
    {IncCritPer,            "f",          Fighter,    OwnerOrOnTurn},
    {IncRange,              "f",          Fighter,    OwnerOrOnTurn},
    {IncHealAmount,         "f",          Fighter,    OwnerOrOnTurn},
    {IncPhysicalResistance, "f",          Fighter,    OwnerOrOnTurn},
    {IncMagicalResistance,  "f",          Fighter,    OwnerOrOnTurn},
    {IncNeutralResistance,  "f",          Fighter,    OwnerOrOnTurn},
};
// clang-format on

bool IsSensible(const RoomValue& value) {
    if (value.Is<RoomValues>())
        return value.List().size() <= kMaxListItems && std::ranges::all_of(value.List(), IsSensible);
    if (value.Is<std::string>())
        return value.Text().size() <= kMaxTextBytes;
    if (value.Is<int>())
        return value.Int() >= -MaxAmount && value.Int() <= MaxAmount;
    return value.Is<bool>() || std::abs(value.Float()) <= MaxAmount;
}

} // namespace

const Rule* Check(int code, const RoomValues& content) {
    const Rule* rule = std::ranges::find(kRules, static_cast<RealtimeEvent>(code), &Rule::Code);
    const bool isSound = rule != std::end(kRules) && HasShape(content, "i" + std::string(rule->Items)) &&
                         std::ranges::all_of(content, IsSensible);
    return isSound ? rule : nullptr;
}

std::span<const Rule> AllRules() {
    return kRules;
}

} // namespace RealtimeEvents
