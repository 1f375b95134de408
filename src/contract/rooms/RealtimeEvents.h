#pragma once

#include "contract/rooms/RoomValue.h"

#include <span>

/// The events of a duel. The content of each is a view id and then the items that RealtimeEvents.cpp lists.
enum class RealtimeEvent {
    IncPhysicalDmgPer = 0,
    IncCritPer = 1,
    IncRange = 2,
    IncMagicalDmgPer = 3,
    IncHealAmount = 4,
    AddStats = 5,
    HexEffect = 8,
    IncHP = 12,
    IncMaxHP = 14,
    SkillLaunched = 15,
    HexSkillLaunched = 16,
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
    IncreaseMaxAP = 31,
    IncreaseMaxMP = 32,
    SetHex = 33,
    Ready = 41,
    InitEntity = 42,
    SetPersonalData = 43,
    SetTargetPosition = 44,
    SetPath = 45,
    RegisterSummon = 47,
    UpdateHexData = 49,
    UpdateHexDataAll = 50,
    SetOrbs = 51,
    SetPet = 52,
    SetName = 53,
    NewTurnStarted = 54,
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
    Settled = 66,
};

/// What the clients and the room's plugin agree on about the events and objects of a duel.
namespace RealtimeEvents {

/// The view of what belongs to no object: the referee and the board.
inline constexpr int SceneView = 0;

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

/// Null unless the code is known, and the content has that code's shape and is of a sensible size.
const Rule* Check(int code, const RoomValues& content);
/// Every known code, in no particular order.
std::span<const Rule> AllRules();

} // namespace RealtimeEvents
