#pragma once

#include "board/tiles/EnvironmentType.h"
#include "entities/stats/ObscuredStats.h"

#include <string>
#include <vector>

class AIEntityTemplate;
class ContentNode;
class ScriptableSkill;

/// A rule that holds throughout a raid.
enum class RaidMechanic { ImmuneToDurationSkills, NoHealing, ApplyStatusAtTurnStart };

/// An enemy of a room, and where it appears.
struct RaidEnemyData {
    const AIEntityTemplate* Template = nullptr;
    std::string SpawnHexId;
};

/// Who stands where in one room.
struct RaidRoomData {
    std::vector<RaidEnemyData> Enemies;
    std::string PlayerSpawnHexId;
};

/// A run of rooms that is fought as one match.
struct Raid {
    /// Its place in the list, from 0.
    int Id = 0;
    std::string Name;
    int MinLevel = 0;
    std::vector<RaidMechanic> Mechanics;
    EnvironmentType Environment = EnvironmentType::Desert;
    std::string MapKey;
    /// The share of their usual damage that its enemies deal, since the hero has to outlast ten rooms of them.
    float EnemyDamage = 1;
    std::vector<RaidRoomData> Rooms;

    explicit Raid(const ContentNode& node);

    int GetNumber() const { return Id + 1; }
    /// Rooms are numbered from 1.
    std::string GetMapName(int room) const;
    bool HasRoom(int room) const { return room <= std::ssize(Rooms); }
    const RaidRoomData& GetRoom(int room) const { return Rooms.at(room - 1); }
    /// What to add to that enemy for it to deal `EnemyDamage`.
    ObscuredStats GetHandicap(const AIEntityTemplate& enemy) const;
    /// The first enemy of the last room.
    const AIEntityTemplate& GetBoss() const { return *Rooms.back().Enemies.front().Template; }
    /// One line of mark-up for each mechanic.
    std::string GetDescription() const;
};

/// The raids of content/modes/raids.json.
struct RaidCatalog {
    std::vector<Raid> Raids;
    /// Takes the hero to the next room.
    const ScriptableSkill* TeleportSkill = nullptr;

    RaidCatalog();

    static const RaidCatalog& Get();
};
