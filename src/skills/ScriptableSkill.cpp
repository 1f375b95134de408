/*
 * Builds a skill from its content node and answers questions about its targets, range, cooldown
 * and types. The constructor reads and checks the numbers once; the methods after it are const and
 * work from those fields and their arguments. The skill keeps no record of who cast it or when, so
 * callers pass in the caster, the round and the last launch round.
 */
#include "skills/ScriptableSkill.h"

#include "engine/content/Content.h"
#include "engine/core/Ranges.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/statuses/StatusType.h"

#include <algorithm>

namespace {

template <typename Number>
Number ReadAmount(const ContentNode& node, std::string_view field) {
    // A missing field counts as 0, which passes the check below.
    const Number value = node.Get<Number>(field, 0);
    if (value < 0)
        node[field].Fail("must not be negative");
    return value;
}

} // namespace

ScriptableSkill::ScriptableSkill(const ContentNode& node)
    : ID(node.Get<int>("ID")),
      Name(node.Get<std::string>("Name")),
      APCost(ReadAmount<int>(node, "APCost")),
      Cooldown(ReadAmount<int>(node, "Cooldown")),
      PreCooldown(ReadAmount<int>(node, "PreCooldown")),
      Range(ReadAmount<float>(node, "Range")),
      AoeRange(ReadAmount<int>(node, "AoeRange")),
      CritChance(ReadAmount<float>(node, "CritChance")),
      CastableTargets(node.Get<std::vector<TargetType>>("CastableTargets")),
      AffectedTargets(node.Get("AffectedTargets", std::vector<TargetType>())),
      StatusTargets(node.Get("StatusTargets", std::vector<TargetType>())),
      Sprite(node["Sprite"].Sprite()) {
    // An empty list, or none, reaches what the skill can be cast on.
    for (std::vector<TargetType>* targets : {&AffectedTargets, &StatusTargets}) {
        if (targets->empty())
            *targets = CastableTargets;
    }
    // Without this check, the two lists filled above could be empty as well, and the skill would
    // match no target.
    if (CastableTargets.empty())
        node["CastableTargets"].Fail("must name at least one kind of target");
    node.Read("IsDisabled", IsDisabled);
    node.Read("UseFoW", UseFoW);
    node.Read("Statuses", Statuses);
    node.Read("RemovedStatuses", RemovedStatuses);
    node.Read("MainType", MainType);
    node.Read("SubType", SubType);
    node.Read("Rarity", Rarity);
    node.Read("IsTargetEffectChild", IsTargetEffectChild);
    // GetRamp reads Sprite, so the effects can be read only once the initializer list has set it.
    CasterEffect = SkillEffect::Read(node, "CasterEffect", GetRamp());
    TargetEffect = SkillEffect::Read(node, "TargetEffect", GetRamp());
    SecondaryTargetEffect = SkillEffect::Read(node, "SecondaryTargetEffect", GetRamp());
    if (node.Has("CastClip"))
        CastClip = node["CastClip"].Sound();
}

std::string ScriptableSkill::GetRamp() const {
    const size_t colon = Sprite.rfind(':');
    // Only the last colon counts, and an '=' after it means that no ramp is named: "glyph/a:red"
    // gives "red", while "glyph/a:x=1" and "glyph/a" give "bone".
    const bool named = colon != std::string::npos && Sprite.find('=', colon) == std::string::npos;
    return named && (Sprite.starts_with("glyph/") || Sprite.starts_with("skills/")) ? Sprite.substr(colon + 1) : "bone";
}

bool ScriptableSkill::HasCastableTarget(TargetType target) const {
    return Contains(CastableTargets, target);
}

bool ScriptableSkill::HasOnlyCastableTarget(TargetType target) const {
    return CastableTargets.size() == 1 && HasCastableTarget(target);
}

bool ScriptableSkill::HasAffectedTarget(TargetType target) const {
    return Contains(AffectedTargets, target);
}

bool ScriptableSkill::HasStatusTarget(TargetType target) const {
    return Contains(StatusTargets, target);
}

std::vector<std::string> ScriptableSkill::GetCustomTargetIds(const SceneObject&) const {
    return {};
}

float ScriptableSkill::GetRange(const IEntity& caster) const {
    // A ranged skill keeps a reach of at least 1 however low the stat: Range 3 with a stat of -4
    // gives 1, not -1.
    return Range == 0 ? 0 : std::max(1.0f, Range + static_cast<float>(caster.GetStats()->GetRange()));
}

bool ScriptableSkill::IsInCooldown(int round, int lastLaunchRound, bool usePrecooldown) const {
    // PreCooldown 2 locks rounds 1 and 2 and frees round 3. Cooldown 3 after a launch in round 4
    // locks up to round 6 and frees round 7. A last launch round below 1 means never cast.
    return (usePrecooldown && PreCooldown >= round) ||
           (lastLaunchRound >= 1 && Cooldown != 0 && round < lastLaunchRound + Cooldown);
}

int ScriptableSkill::GetCooldownLeft(int round, int lastLaunchRound) const {
    // The opening lock goes first and counts the current round: with PreCooldown 2, round 1 gives
    // 2 and round 2 gives 1.
    if (PreCooldown >= round)
        return PreCooldown - round + 1;
    // Cooldown 3 after a launch in round 4 gives 2 in round 5 and 0 in round 7. Later rounds go
    // below 0, so zero or less means ready.
    return lastLaunchRound < 1 || Cooldown == 0 ? 0 : Cooldown + lastLaunchRound - round;
}

float ScriptableSkill::GetCritChance(const IEntity& caster) const {
    // The caster's bonus is added, not multiplied: 0.1 with a bonus of 0.25 gives 0.35.
    return CritChance == 0 ? 0 : CritChance + caster.GetStats()->GetCriticalPer();
}

DamageType ScriptableSkill::GetDamageType() const {
    // Every main type other than Magical, Neutral included, deals physical damage.
    return MainType == SkillMainType::Magical ? DamageType::Magical : DamageType::Physical;
}

std::vector<StatusType> ScriptableSkill::GetUniqueStatuses() const {
    std::vector<StatusType> unique;
    // Stacks repeat a status, so A, A, B becomes A, B, in order of first appearance.
    for (StatusType status : Statuses) {
        if (!Contains(unique, status))
            unique.push_back(status);
    }
    return unique;
}

SkillType ScriptableSkill::ConvertMainType(SkillMainType mainType) {
    // Relies on both enums giving the main types equal numbers; reordering either one would change
    // the result without a compile error.
    return static_cast<SkillType>(mainType);
}

SkillType ScriptableSkill::ConvertSubType(SkillSubType subType) {
    switch (subType) {
    case SkillSubType::Light:
        return SkillType::Light;
    case SkillSubType::Dark:
        return SkillType::Dark;
    case SkillSubType::Void:
        return SkillType::Void;
    case SkillSubType::Neutral:
        break;
    }
    return SkillType::Neutral;
}

bool ScriptableSkill::IsOfType(SkillType type) const {
    // A skill with a neutral sub type also matches Neutral, whatever its main type.
    return ConvertMainType(MainType) == type || ConvertSubType(SubType) == type;
}

std::vector<TargetType> ScriptableSkill::GetAICastableTargets(const IEntity& myEntity, const IEntity* targetEntity,
                                                              bool isSupportAI) const {
    // A copy, since the skill is shared and its own list must stay as it was read.
    std::vector<TargetType> targets = CastableTargets;
    const bool isAimingAtAlly = targetEntity && targetEntity->GetTargetType(myEntity) == TargetType::Ally;
    // Self, Ally becomes Ally alone, but a skill without Ally keeps Self and so still has a
    // target.
    if (isSupportAI && isAimingAtAlly && HasCastableTarget(TargetType::Ally))
        std::erase(targets, TargetType::Self);
    return targets;
}
