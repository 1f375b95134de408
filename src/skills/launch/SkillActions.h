#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

class IEntity;
class ScriptableSkill;
class SceneObject;
enum class DamageType;
enum class StatusType;
struct HpUpdateResult;
struct SkillLaunch;

/// The deeds that skills of different families, and orbs, have in common.
namespace SkillActions {

/// Runs when a hit has been applied: at once in single player, online when it has come back from the room.
using FollowUp = std::function<void(const HpUpdateResult&)>;

/// One hit on the launch's target, final but for its resistance. A target that is no fighter is passed over.
void DoDamage(const SkillLaunch& launch, DamageType type, int damage, FollowUp followUp = {}, bool piercing = false);
/// A neutral change of hit points in the name of `source`: a heal, or a price when negative.
void ChangeHP(IEntity& target, int amount, const IEntity& source, bool isCritical);
/// From 0 to 1.
float GetHPFraction(const IEntity& entity);

/// Adds first, and then removes.
void ChangeStatuses(IEntity& target, const std::vector<StatusType>& added, const std::vector<StatusType>& removed);
/// Moves one random status with all its stacks.
void TransferRandomStatus(IEntity& from, IEntity& to);
bool HasAnyStatus(const IEntity* entity);

/// The ids of the living, in the referee's order.
std::vector<std::string> GetAliveIds(const std::function<bool(const IEntity&)>& isWanted = {});
std::vector<std::string> GetAliveIdsExcept(const SceneObject& excluded);
/// Null for the dead, and for an id that is no number, such as that of a tile.
Ref<IEntity> FindEntity(const std::string& targetId);
/// The tile or the living fighter that one of a cast's target ids stands for, or null.
Ref<SceneObject> FindTarget(const ScriptableSkill& skill, const std::string& targetId);

} // namespace SkillActions
