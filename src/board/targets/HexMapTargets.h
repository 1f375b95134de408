#pragma once

#include "board/grid/Hex.h"
#include "board/targets/TileTarget.h"
#include "engine/scene/Component.h"

class HexMapCreator;
class HexMapState;
class IEntity;
class MatchState;
class ScriptableSkill;
enum class TargetType;

/// Finds what a cast touches and whom to aim at. A target id is an entity's id in decimal, or a hex id.
class HexMapTargets : public Component {
public:
    int GetDistance(IEntity& requester, IEntity& target) const;
    /// The tile of a target that is an entity or a tile; null for anything else.
    Hex* GetTargetHex(const SceneObject& target) const;

    /// Empty when there is none.
    std::string GetTargetOfTypeOnHex(const Hex& hex, TargetType type, IEntity& requester) const;
    /// The skill's own targets, then the main one, then those in its area.
    std::vector<std::string> GetAffectedTargetIds(const SceneObject& target, const ScriptableSkill& skill,
                                                  IEntity& caster) const;
    std::vector<std::string> GetAffectedAoETargets(const ScriptableSkill& skill, IEntity& caster, const Hex& targetHex,
                                                   int aoeRange, const std::vector<std::string>& ignoredIds = {}) const;
    /// The ids of the ore and map object tiles that the cast hits.
    std::vector<std::string> GetAffectedObjects(const Hex& targetHex, const ScriptableSkill& skill) const;

    std::vector<Ref<IEntity>> GetTargetEntities(IEntity& requester, TargetType type) const;
    /// Each is null when there is none; the earliest to join wins a tie.
    Ref<IEntity> GetClosestEntity(IEntity& requester, TargetType type) const;
    Ref<IEntity> GetTargetEntityOfType(IEntity& requester, TargetType type, TargetEntityState state) const;

private:
    void OnCreate() override;

    Ref<HexMapCreator> m_MapCreator;
    Ref<HexMapState> m_HexMapState;
    Ref<MatchState> m_MatchState;
};
