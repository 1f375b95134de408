#pragma once

#include "contract/Rarity.h"
#include "skills/AITargetData.h"
#include "skills/SkillEnums.h"
#include "skills/SkillLaunch.h"
#include "skills/effects/SkillEffect.h"

class ContentNode;
enum class StatusType;

/// The lines of a description, in rich text. An empty one is not shown, but keeps its place for the indentation.
using DetailPieces = std::vector<std::string>;

/// An active skill: the designer's numbers, the steps of a launch, and its description. Skills are immutable and live
/// in the `SkillCatalog`; a subclass supplies what a launch does to one target and how to say so.
class ScriptableSkill {
public:
    static constexpr float HexYOffset = -0.1f;
    static constexpr float SkinOffset = 0.4f;

    int ID = 0;
    std::string Name;
    SkillOwner Owner = SkillOwner::Hero;
    /// Withdrawn from unlocks, rolls and lists.
    bool IsDisabled = false;
    int APCost = 0;
    /// In rounds.
    int Cooldown = 0;
    /// The last round in which the skill is still locked.
    int PreCooldown = 0;
    /// 0 acts where the caster stands, whatever its range stat.
    float Range = 0;
    int AoeRange = 0;
    /// Needs a free line of sight.
    bool UseFoW = true;
    /// 0 never hits critically, whatever the caster's stats.
    float CritChance = 0;
    /// One entry for each stack.
    std::vector<StatusType> Statuses;
    std::vector<StatusType> RemovedStatuses;
    std::vector<TargetType> CastableTargets;
    std::vector<TargetType> AffectedTargets;
    std::vector<TargetType> StatusTargets;
    SkillMainType MainType = SkillMainType::Neutral;
    SkillSubType SubType = SkillSubType::Neutral;
    ::Rarity Rarity = ::Rarity::Common;
    /// A glyph, with its ramp.
    std::string Sprite;
    SkillEffect CasterEffect;
    SkillEffect TargetEffect;
    SkillEffect SecondaryTargetEffect;
    bool IsTargetEffectChild = false;
    std::string CastClip;

    explicit ScriptableSkill(const ContentNode& node);
    ScriptableSkill(const ScriptableSkill&) = delete;
    virtual ~ScriptableSkill() = default;

    /// Checks, once every catalog has loaded, the fighters and skills that `node` names: fighters name skills too.
    virtual void CheckReferences(const ContentNode& /*node*/) const {}

    /// This skill as a member of a family, or null.
    template <typename Family>
    const Family* As() const {
        return dynamic_cast<const Family*>(this);
    }

    // Targets

    bool HasCastableTarget(TargetType target) const;
    bool HasOnlyCastableTarget(TargetType target) const;
    bool HasAffectedTarget(TargetType target) const;
    bool HasStatusTarget(TargetType target) const;
    bool IsTileSkill() const { return HasCastableTarget(TargetType::Tile); }
    /// Entity ids that every cast affects, ahead of those the board finds.
    virtual std::vector<std::string> GetCustomTargetIds(const SceneObject& caster) const;
    /// False where the effect has no room, such as a summon on a tile that is taken.
    virtual bool CanLandOn(const Hex&) const { return true; }
    /// Whether it breaks ores and map objects.
    virtual bool CanHitObjects() const { return false; }
    /// False for the classes that make fighters which only this device would know of.
    virtual bool WorksOnline() const { return true; }

    // Numbers

    float GetRange(const IEntity& caster) const;
    int GetRangeInt(const IEntity& caster) const { return static_cast<int>(GetRange(caster)); }
    /// `lastLaunchRound` is -1 for a skill that has never been cast.
    bool IsInCooldown(int round, int lastLaunchRound, bool usePrecooldown) const;
    int GetCooldownLeft(int round, int lastLaunchRound) const;
    virtual float GetCritChance(const IEntity& caster) const;
    float GetCritChancePercentage(const IEntity& caster) const { return GetCritChance(caster) * 100; }
    virtual DamageType GetDamageType() const;
    std::vector<StatusType> GetUniqueStatuses() const;

    static SkillType ConvertMainType(SkillMainType mainType);
    static SkillType ConvertSubType(SkillSubType subType);
    /// By its main type or by its sub type.
    bool IsOfType(SkillType type) const;

    // Texts. With a caster, the numbers are that caster's, coloured against the base values.

    std::string GetDetailsText(const IEntity* caster = nullptr) const;
    /// On one line, without the statuses, for the skill table.
    std::string GetWritableDetailsText() const;
    virtual DetailPieces GetDetailsPieces(const IEntity* caster) const = 0;
    DetailPieces GetStatusesStrings() const;
    std::string GetRemovedStatusesString() const;
    std::string GetSkillTypesText() const;
    std::string GetCastableTargetsText() const;
    std::string GetCritDetails(const IEntity& caster) const;
    /// The colour ramp of this skill's glyph, which dyes its effects too.
    std::string GetRamp() const;

    // What an AI asks

    virtual AISkillProperties GetAISkillProperties() const { return {}; }
    virtual bool CanAICastSkill(const AITargetData&) const { return true; }
    virtual TileTarget GetAITileTarget(const AITargetData&) const { return TileTarget::Ignore; }
    /// A supportive AI that is aiming at an ally does not fall back on itself.
    std::vector<TargetType> GetAICastableTargets(const IEntity& myEntity, const IEntity* targetEntity,
                                                 bool isSupportAI) const;

    // The steps of a launch: the caster's once, then one for each affected target. Online, every client runs
    // `ClientLaunch`, and the caster's owner then runs `ServerLaunch`.

    void CasterLaunch(SceneObject& caster, bool handleCasterStatus) const;
    void SinglePlayerLaunch(const SceneObject& castTarget, const SkillLaunch& launch) const;
    void ClientLaunch(const SceneObject& castTarget, const SkillLaunch& launch) const;
    void ServerLaunch(const SkillLaunch& launch) const;

    /// The main effect for the target that was aimed at, the secondary one for any other.
    void DoTargetEffect(const SkillLaunch& launch, bool isCastTarget, int repeat = 0) const;

protected:
    /// What the launch does to one target. It runs on one client only.
    virtual void OnServerLaunch(const SkillLaunch& launch) const = 0;
    /// What every client shows of it, beyond the target effect.
    virtual void OnClientLaunch(const SkillLaunch&) const {}
    virtual void OnSinglePlayerLaunch(const SkillLaunch& launch) const;

    /// Both the force and the duration.
    virtual float GetCameraShake() const { return 0; }
    virtual bool IsTargetEffectEnabled() const { return true; }
    /// The pieces from this index on are indented; below 1 none are.
    virtual int GetDetailIntentIndex() const { return -1; }
    virtual StatusTargetType GetStatusRecipient() const { return StatusTargetType::Target; }

    void DoEffect(SceneObject& target, const SkillEffect& effect) const;

    /// "Deal 20 damage", or its form for an area or for the caster itself.
    std::string GetDamageText(int baseDamage, const IEntity* caster) const;
    std::string GetDamageText(int baseDamage, DamageType type, const IEntity* caster) const;

private:
    void Present(const SceneObject& castTarget, const SkillLaunch& launch) const;
    void HandleStatuses(const SkillLaunch& launch) const;
};
