#pragma once

#include "board/grid/Hex.h"
#include "board/targets/TargetEntityState.h"
#include "engine/scene/Component.h"

class HexMapState;
class IEntity;
class MatchState;
class ScriptableSkill;
enum class TargetType;

/// Finds what a cast touches and whom to aim at. A target id is an entity's id in decimal, or a hex id.
class HexMapTargets : public Component {
public:
    int GetDistance(const IEntity& requester, const IEntity& target) const;

    /// Empty when there is none.
    std::string GetTargetOfTypeOnHex(const Hex& hex, TargetType type, const IEntity& requester) const;
    /// The skill's own targets, then the main one, then those in its area.
    std::vector<std::string> GetAffectedTargetIds(const SceneObject& target, const ScriptableSkill& skill,
                                                  const IEntity& caster) const;
    std::vector<std::string> GetAffectedAoETargets(const ScriptableSkill& skill, const IEntity& caster,
                                                   const Hex& targetHex, int aoeRange,
                                                   const std::vector<std::string>& ignoredIds = {}) const;
    /// The ids of the ore and map object tiles that the cast hits.
    std::vector<std::string> GetAffectedObjects(const Hex& targetHex, const ScriptableSkill& skill) const;

    std::vector<Ref<IEntity>> GetTargetEntities(const IEntity& requester, TargetType type) const;
    /// Each is null when there is none; the earliest to join wins a tie.
    Ref<IEntity> GetClosestEntity(const IEntity& requester, TargetType type) const;
    Ref<IEntity> GetTargetEntityOfType(const IEntity& requester, TargetType type, TargetEntityState state) const;

private:
    void OnCreate() override;

    Ref<HexMapState> m_HexMapState;
    Ref<MatchState> m_MatchState;
};
