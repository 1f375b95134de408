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
/// The items between the view id and the ownership flag.
constexpr Rule kRules[] = {
    // The opening.
    {SetName,               "s",              Connection, Owner},         // the server writes the name
    {SetPersonalData,       "iss",            Connection, Owner},         // rating, avatar, player id; it writes those
    {RegisterClient,        "i",              Scene,      Master},        // actor
    {InitEntity,            "i",              Connection, Master},        // game mode
    {UpdateAlivePlayers,    "i",              Scene,      Master},        // fighter
    {SetHP,                 "i",              Fighter,    Owner},         // hit points
    {SetSkin,               "iii",            Fighter,    Owner},         // face, skin colour, hair
    {SetEquipment,          "*(i*i)*i*i",     Fighter,    Owner},         // each item's orbs; rarities; tiers
    {Ready,                 "i",              Connection, Owner},
    {StartMatch,            "i",              Scene,      Master},
    {SetOrbs,               "*i",             Fighter,    Owner},
    {SetPet,                "ii",             Fighter,    Owner},         // pet, generation
    {SetFirstTurn,          "i",              Scene,      Master},

    // Turns and the result.
    {SetTurn,               "i",              Scene,      Anyone},        // round; the plugin knows whose turn it is
    {Settled,               "i",              Scene,      Anyone},        // the number of the barrier
    {NewTurnStarted,        "(iiiff)",        Scene,      OnTurn},        // HP, AP, MP, physical, magical resistance
    {NewRoundStarted,       "i",              Scene,      Anyone},        // round
    {ConfirmResult,         "i",              Scene,      Anyone},        // winning team

    // The board.
    {UpdateHexData,         "si",             Scene,      OnTurn},        // tile, kind
    {UpdateHexDataAll,      "*(si)",          Scene,      OnTurn},
    {HexEffect,             "s",              Fighter,    OwnerOnTurn},   // tile
    {SetHexStats,           "ss",             Fighter,    Owner},         // the tile left, the tile taken

    // What a fighter does.
    {SkillLaunched,         "(ii*ibiiiiibii)", Fighter,   OwnerOnTurn},   // as EntityCast lists
    {HexSkillLaunched,      "si*sb",          Fighter,    OwnerOnTurn},   // tile, skill, tiles affected, critical
    {SetPath,               "*si",            Fighter,    OwnerOnTurn},   // tiles, MP
    {SetPathSingle,         "si",             Fighter,    OwnerOnTurn},   // tile, MP
    {UpdateSummon,          "iib",            Scene,      Master},        // summon, fighter on turn, added
    {RegisterSummon,        "iii",            Fighter,    OwnerOnTurn},   // skill, summoner, summon
    {UnRegisterSummon,      "i",              Fighter,    Anyone},        // the fallen, whose death the room checks
    {SetTeam,               "i",              Fighter,    Owner},
    {SetId,                 "i",              Fighter,    Owner},
    {SetMustKill,           "b",              Fighter,    Owner},

    // What is done to it.
    {IncHP,                 "iiiib",          Fighter,    OnTurn},        // change, damage type, cause, resisted, critical
    {SetDeath,              "i",              Fighter,    Owner},
    {AbsorbDamage,          "i",              Fighter,    OnTurn},
    {SetHex,                "s",              Fighter,    OnTurn},        // tile
    {SetTargetPosition,     "(ff)i",          Fighter,    OnTurn},        // position, how the figure follows
    {IncAP,                 "i",              Fighter,    OwnerOrOnTurn},
    {IncMP,                 "i",              Fighter,    OwnerOrOnTurn},
    {SetAP,                 "i",              Fighter,    OwnerOrOnTurn},
    {SetMP,                 "i",              Fighter,    OwnerOrOnTurn},
    {StatusApplied,         "i",              Fighter,    OwnerOrOnTurn}, // status
    {StatusStacksRemoved,   "ii",             Fighter,    OwnerOrOnTurn}, // status, stacks

    // Its stats.
    {AddStats,              "x",              Fighter,    Owner},         // the block
    {IncMaxHP,              "i",              Fighter,    Owner},
    {IncreaseMaxAP,         "i",              Fighter,    Owner},
    {IncreaseMaxMP,         "i",              Fighter,    Owner},
    {IncPhysicalDmgPer,     "f",              Fighter,    OwnerOrOnTurn},
    {IncCritPer,            "f",              Fighter,    OwnerOrOnTurn},
    {IncRange,              "i",              Fighter,    OwnerOrOnTurn},
    {IncMagicalDmgPer,      "f",              Fighter,    OwnerOrOnTurn},
    {IncHealAmount,         "i",              Fighter,    OwnerOrOnTurn},
    {IncMagicalResistance,  "f",              Fighter,    OwnerOrOnTurn},
    {IncPhysicalResistance, "f",              Fighter,    OwnerOrOnTurn},
    {IncNeutralResistance,  "f",              Fighter,    OwnerOrOnTurn},
};
// clang-format on

bool IsSensible(const RoomValue& value) {
    if (value.Is<RoomBytes>())
        return value.Bytes().size() <= kMaxListItems;
    if (value.Is<RoomValues>())
        return value.List().size() <= kMaxListItems && std::ranges::all_of(value.List(), IsSensible);
    if (value.Is<std::string>())
        return value.Text().size() <= kMaxTextBytes;
    if (value.Is<int>())
        return value.Int() >= -MaxAmount && value.Int() <= MaxAmount;
    return value.Is<bool>() || std::abs(value.Float()) <= MaxAmount;
}

/// Of the rules of a code, the one for the kind of view that the content names.
const Rule* FindRule(RealtimeEvent code, const RoomValues& content) {
    const bool isSceneView = !content.empty() && content[0] == RoomValue(SceneView);
    const Rule* found = nullptr;
    for (const Rule& rule : kRules) {
        if (rule.Code == code && (!found || (rule.About == Scene) == isSceneView))
            found = &rule;
    }
    return found;
}

bool HasSize(RealtimeEvent code, const RoomValues& content) {
    return code != AddStats || content[1].Bytes().size() == StatsBlockBytes;
}

} // namespace

bool HasShortEnvelope(RealtimeEvent code) {
    switch (code) {
    case IncPhysicalDmgPer:
    case IncCritPer:
    case IncRange:
    case IncMagicalDmgPer:
    case IncHealAmount:
    case IncMagicalResistance:
    case IncPhysicalResistance:
    case IncNeutralResistance:
        return true;
    default:
        return false;
    }
}

bool IsSceneWide(RealtimeEvent code) {
    switch (code) {
    case RegisterClient:
    case UpdateAlivePlayers:
    case StartMatch:
    case SetTurn:
    case SetFirstTurn:
    case UpdateSummon:
    case ConfirmResult:
    case Settled:
    case UpdateHexData:
    case UpdateHexDataAll:
    case RegisterSummon:
    case UnRegisterSummon:
        return true;
    default:
        return false;
    }
}

const Rule* Check(int code, const RoomValues& content) {
    if (code < 0 || code >= static_cast<int>(System))
        return nullptr;
    const Rule* rule = FindRule(static_cast<RealtimeEvent>(code), content);
    if (!rule)
        return nullptr;
    const std::string shape = "i" + std::string(rule->Items) + (HasShortEnvelope(rule->Code) ? "" : "b");
    const bool isSound =
        HasShape(content, shape) && std::ranges::all_of(content, IsSensible) && HasSize(rule->Code, content);
    return isSound ? rule : nullptr;
}

RoomValues GetItems(RealtimeEvent code, const RoomValues& content) {
    const auto end = HasShortEnvelope(code) ? content.end() : content.end() - 1;
    return content.size() < 2 ? RoomValues() : RoomValues(content.begin() + 1, end);
}

RoomValues EntityCast::Write() const {
    return {MainTargetId, SkillId, TargetIds, IsCritical,   Damage,   APCost,
            MainType,     Range,   AreaRange, UsesFogOfWar, CasterAP, Round};
}

EntityCast EntityCast::Read(const RoomValues& items) {
    return {.MainTargetId = items[0].Int(),
            .SkillId = items[1].Int(),
            .TargetIds = items[2].ListOf<int>(),
            .IsCritical = items[3].Bool(),
            .Damage = items[4].Int(),
            .APCost = items[5].Int(),
            .MainType = items[6].Int(),
            .Range = items[7].Int(),
            .AreaRange = items[8].Int(),
            .UsesFogOfWar = items[9].Bool(),
            .CasterAP = items[10].Int(),
            .Round = items[11].Int()};
}

std::span<const Rule> AllRules() {
    return kRules;
}

} // namespace RealtimeEvents
