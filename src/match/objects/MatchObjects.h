#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class MapObject;
class ScriptableSkill;

/// Scatters breakable objects over the board, and sets them off when a damaging skill covers their tile.
class MatchObjects : public Component {
public:
    /// Whether the skill can be aimed at an object or an ore.
    static bool CanBeCastedToObject(const ScriptableSkill& skill);

    bool IsObjectTile(const std::string& hexId) const { return m_ObjectsMap.Contains(hexId); }
    /// Null when the hex holds none.
    const MapObject* GetObjectOnHex(const std::string& hexId) const;

private:
    OrderedMap<std::string, const MapObject*> m_ObjectsMap;
};
