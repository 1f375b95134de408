#pragma once

#include "contract/rooms/RoomValue.h"

#include <span>

/// The events of a duel, with the numbers that the room's plugin knows them by. Those marked as never sent are
/// known to both ends so that a client can ignore one; nobody raises them.
enum class RealtimeEvent {
    IncPhysicalDmgPer = 0,
    IncCritPer = 1,
    IncRange = 2,
    IncMagicalDmgPer = 3,
    IncHealAmount = 4,
    AddStats = 5,
    SetHexStats = 6,
    RefreshHex = 7, // never sent
    HexEffect = 8,
    IncHP = 12,
    SetHP = 13,
    IncMaxHP = 14,
    SkillLaunched = 15,
    HexSkillLaunched = 16,
    PlayerDraw = 17, // never sent
    PlayerLost = 18, // never sent
    PlayerWon = 19,  // never sent
    RegisterClient = 20,
    UpdateAlivePlayers = 21,
    StartMatch = 22,
    SetTurn = 23,
    SetFirstTurn = 24,
    UpdateSummon = 25,
    IncAP = 26,
    IncMP = 27,
    SetAP = 28,
    SetMP = 29,
    SetBuild = 30, // never sent
    IncreaseMaxAP = 31,
    IncreaseMaxMP = 32,
    SetHex = 33,
    SetTeam = 34,
    SetId = 35,
    SetMustKill = 36,
    Ready = 41,
    InitEntity = 42,
    SetPersonalData = 43,
    SetTargetPosition = 44,
    SetPath = 45,
    SetPathSingle = 46,
    RegisterSummon = 47,
    UnRegisterSummon = 48,
    UpdateHexData = 49,
    UpdateHexDataAll = 50,
    SetOrbs = 51,
    SetPet = 52,
    SetName = 53,
    NewTurnStarted = 54,
    /// 55 is two events: a fighter's death from the fighter's view, and the new round from the scene's.
    SetDeath = 55,
    NewRoundStarted = 55,
    AbsorbDamage = 56,
    SetEquipment = 57,
    SetSkin = 58,
    IncMagicalResistance = 60,
    IncPhysicalResistance = 61,
    ConfirmResult = 62,
    StatusApplied = 63,
    StatusStacksRemoved = 64,
    IncNeutralResistance = 65,
    /// Our own: a client's report that its events have landed. Each client would otherwise enter a round when its own
    /// actions had landed, and skip a cast of the new round that reached it before it had entered it.
    Settled = 66,
    /// No event: the numbers from here on are the room service's own.
    System = 99,
};

/// What the clients and the room's plugin agree on about the events and objects of a duel.
namespace RealtimeEvents {

/// The view of what belongs to no object: the referee and the board.
inline constexpr int SceneView = 0;

/// The content of an event is its view id, its items and last the sender's ownership of that view, except for the
/// stat deltas, which are only the view id and the delta.
bool HasShortEnvelope(RealtimeEvent code);
/// The referee, the board and the summons take their events from any view.
bool IsSceneWide(RealtimeEvent code);
/// The stats block of `AddStats`: thirteen little-endian floats.
inline constexpr size_t StatsBlockBytes = 52;

/// The items of a cast at an entity, which travel as one list.
struct EntityCast {
    int MainTargetId = 0;
    int SkillId = 0;
    std::vector<int> TargetIds;
    bool IsCritical = false;
    int Damage = 0;
    int APCost = 0;
    int MainType = 0;
    int Range = 0;
    int AreaRange = 0;
    bool UsesFogOfWar = false;
    int CasterAP = 0;
    int Round = 0;

    RoomValues Write() const;
    /// From items that have the list's shape.
    static EntityCast Read(const RoomValues& items);
};

/// Any other template is a fighter of the catalog. A fighter is made with `FighterShape`: its tile and hit points.
inline constexpr const char* ConnectionTemplate = "N_PlayerConnection";
inline constexpr const char* PlayerTemplate = "N_PlayerDataObject";
inline constexpr const char* FighterShape = "si";

/// No number of an event, and no fighter's hit points, may be larger.
inline constexpr int MaxAmount = 100'000;
/// In place of the winning team.
inline constexpr int Draw = -1;

/// The kind of view that an event is about.
enum class Subject { Scene, Connection, Fighter };

enum class Sender {
    Anyone,
    Master,
    /// The owner of the view.
    Owner,
    /// The owner of the fighter on turn, from the start of that turn to the start of the next.
    OnTurn,
    OwnerOnTurn,
    OwnerOrOnTurn,
};

/// The form of one event, and who may raise it.
struct Rule {
    RealtimeEvent Code;
    std::string_view Items;
    Subject About;
    Sender From;
};

/// Null unless the code is known, and the content has that code's shape and is of a sensible size. Of the two
/// events of 55, the view tells which is meant.
const Rule* Check(int code, const RoomValues& content);
/// The content without its view id and ownership flag.
RoomValues GetItems(RealtimeEvent code, const RoomValues& content);
/// Every known code, in no particular order.
std::span<const Rule> AllRules();

} // namespace RealtimeEvents
