#pragma once

#include "contract/GameMode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ContentNode;
class EntityTemplate;
class Hex;
class IEntity;
class ScriptableSkill;
enum class AdventureRegion;

/// A destructible thing that a match may put on its tiles.
class MapObject {
public:
    std::string Name;
    int TileId = 0;
    int MinSpawns = 1;
    /// Exclusive, unless it equals `MinSpawns`.
    int MaxSpawns = 1;

    explicit MapObject(const ContentNode& node);
    virtual ~MapObject() = default;

    /// `region` is that of the launched stage, and counts only in the adventure.
    bool CanSpawn(GameMode mode, std::optional<AdventureRegion> region) const;
    /// A damaging skill has destroyed the object on `hex`.
    void Hit(Hex& hex, IEntity& hitter) const;
    /// The tile under the object has changed into another kind.
    virtual void HexUpdated(Hex&, IEntity* /*entityOnTurn*/) const {}

protected:
    virtual void Trigger(Hex& hex, IEntity& hitter) const = 0;

private:
    /// Each may be empty, for none.
    std::string m_DestructEffect;
    std::string m_DestructSound;
    std::vector<GameMode> m_Modes;
    std::vector<AdventureRegion> m_AdventureRegions;
};

/// Fires one of its skills when it breaks.
class MapObjectSkill : public MapObject {
public:
    explicit MapObjectSkill(const ContentNode& node);

    void HexUpdated(Hex& hex, IEntity* entityOnTurn) const override;

private:
    void Trigger(Hex& hex, IEntity& hitter) const override;

    std::vector<const ScriptableSkill*> m_PossibleSkills;
    bool m_IsTriggeredOnTerramorph = false;
};

/// Lets out a creature for the enemy's side when it breaks.
class MapObjectSpawn : public MapObject {
public:
    explicit MapObjectSpawn(const ContentNode& node);

private:
    void Trigger(Hex& hex, IEntity& hitter) const override;

    const EntityTemplate& m_SummonObject;
};

/// Every map object, from content/board/objects.json.
class MapObjects {
public:
    MapObjects();

    static const std::vector<std::unique_ptr<const MapObject>>& All();

private:
    std::vector<std::unique_ptr<const MapObject>> m_Objects;
};
