#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class IEntity;
class MapObject;
class ScriptableSkill;
struct SkillLaunchData;

/// Scatters breakable objects over the board, and sets them off when a damaging skill covers their tile.
class MatchObjects : public Component {
public:
    /// With the object and its tile, once a hit has destroyed it; not when its tile is reshaped.
    Event<const MapObject&, const std::string&> OnObjectDestroyed;

    /// Whether the skill can be aimed at an object or an ore.
    static bool CanBeCastedToObject(const ScriptableSkill& skill);

    /// Puts it on a random free tile, and answers that tile's id; empty when there is none.
    std::string SpawnObjectTile(const MapObject& object);
    bool IsObjectTile(const std::string& hexId) const { return m_ObjectsMap.Contains(hexId); }
    /// Null when the hex holds none.
    const MapObject* GetObjectOnHex(const std::string& hexId) const;
    void HitObject(const std::string& hexId, IEntity& hitter);

private:
    void OnCreate() override;
    void OnMatchStarted();
    void Follow(IEntity& entity);
    void OnEntityLaunchedSkill(const SkillLaunchData& launch, IEntity& caster);
    void OnHexDataChanged(const std::string& hexId);
    const MapObject* Take(const std::string& hexId);

    OrderedMap<std::string, const MapObject*> m_ObjectsMap;
};
