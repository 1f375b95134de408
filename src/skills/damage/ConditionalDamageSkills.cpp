/*
 * Damage skills whose hit depends on the fight at launch: the caster's HP, the distance, the
 * target's tile or statuses, or the tiles on the board. Constructors read the parameters from a
 * content node, and no method changes them later. OnServerLaunch tests the condition, turns Damage
 * into a number with the helpers of DamageSkill, and ends in Hit or SkillActions::DoDamage. Where
 * a class overrides a text method, that method words the same rule for the player, so the two must
 * change together.
 */
#include "board/grid/Hex.h"
#include "engine/text/Text.h"
#include "entities/contracts/HpUpdate.h"
#include "entities/contracts/IEntity.h"
#include "entities/statuses/StatusType.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/DamageSkill.h"
#include "skills/damage/SkillDamageExtensions.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/tiles/TileKind.h"

#include <fmt/format.h>

using namespace SkillStringUtility;

namespace {

/// Multiplies its hit while the caster's HP is below a limit, or at or above it.
class DamageMultiplierSkill : public DamageSkill {
public:
    explicit DamageMultiplierSkill(const ContentNode& node)
        : DamageSkill(node),
          m_Limit(node.Get<float>("HPToDoubleDamage")),
          m_IsLowerHPRequired(node.Get("IsLowerHPRequired", false)),
          m_Multiplier(node.Get("Multiplier", 2)) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The test is strict, so a caster exactly at the limit is not below it. With a limit of
        // 0.5 and half HP, a skill that wants low HP deals its normal hit, and one that wants high
        // HP gets the multiplier.
        const bool isBelow = SkillActions::GetHPFraction(*launch.CasterEntity()) < m_Limit;
        Hit(launch, Calculate(launch) * (isBelow == m_IsLowerHPRequired ? m_Multiplier : 1));
    }

    DetailPieces GetExtraPieces(const IEntity* caster) const override {
        // With a limit of 1, a caster that lacks any HP is below it, so the text can say "full"
        // instead of giving a number.
        if (m_Limit == 1 && !m_IsLowerHPRequired)
            return {fmt::format("Deal {}x damage if full {}", m_Multiplier, GetHPIcon())};
        // A skill that wants high hit points says "at least": "below" would promise the opposite of what it does.
        return {fmt::format("Deal {}x damage if {} is {} {}", m_Multiplier, GetHPIcon(),
                            m_IsLowerHPRequired ? "below" : "at least", GetHPLimitText(m_Limit, caster))};
    }

    float m_Limit;
    bool m_IsLowerHPRequired;
    int m_Multiplier;
};

/// Hits harder the farther it flies.
class DamageDistanceSkill : public DamageSkill {
public:
    explicit DamageDistanceSkill(const ContentNode& node)
        : DamageSkill(node), m_ChangePerTile(node.Get<float>("DamageChangePerDistance")) {}

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetDamageText(Damage, caster),
                "+" + GetPercentage(m_ChangePerTile) + " damage for each tile between the caster and the target"};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        const Hex* from = launch.CasterEntity()->GetHex();
        const Hex* to = launch.TargetHex();
        // Neighbours are at distance 1, with no tile between them. A missing hex also counts as 0
        // tiles, which leaves the factor at 1. At distance 4 with a change of 0.25, the factor is
        // 3 * 0.25 + 1 = 1.75, so a calculated 20 becomes 35.
        const int tilesBetween = from && to ? Hex::GetDistance(*from, *to) - 1 : 0;
        Hit(launch, CalculateScaled(launch, static_cast<float>(tilesBetween) * m_ChangePerTile + 1));
    }

    float m_ChangePerTile;
};

/// Multiplies its hit on a target that stands on one kind of tile.
class DamageOnHexMultiplySkill : public DamageSkill {
public:
    explicit DamageOnHexMultiplySkill(const ContentNode& node)
        : DamageSkill(node), m_Kind(node["HexTypeID"]), m_Multiplier(node.Get<float>("DamageMultiplier")) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The product is cut to a whole number: 15 at a multiplier of 1.5 gives 22.5 and deals 22.
        Hit(launch, CalculateScaled(launch, m_Kind.IsKindOf(launch.TargetHex()) ? m_Multiplier : 1));
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {
            fmt::format("Deals {}X damage if target is on {}", Text::Decimal(m_Multiplier, 0), m_Kind.GetHexString())};
    }

    TileKind m_Kind;
    float m_Multiplier;
};

/// Adds damage, unscaled, for each tile of one kind on the board.
class DamageHexAmountBonusSkill : public DamageSkill {
public:
    explicit DamageHexAmountBonusSkill(const ContentNode& node)
        : DamageSkill(node), m_Kind(node["HexTypeID"]), m_BonusPerHex(node.Get("DamageBonusPerHex", 1)) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The bonus joins after Calculate, so a critical hit does not enlarge it: a calculated 20
        // with 3 such tiles at 2 each makes 26.
        Hit(launch, Calculate(launch) + m_Kind.CountOnBoard() * m_BonusPerHex);
    }

    TileKind m_Kind;
    int m_BonusPerHex;
};

/// Follows up with a second hit, of its own type, on a target that carries a status.
class DamageStatusDamageSkill : public DamageSkill {
public:
    explicit DamageStatusDamageSkill(const ContentNode& node)
        : DamageSkill(node),
          m_Status(node.Get<StatusType>("Status")),
          m_SecondType(node.Get<DamageType>("StatusDamageType")),
          m_SecondDamage(node.Get<int>("StatusDamage")) {
        // Set in the body because an initializer list cannot name a member of the base class.
        // GetDamageType then returns this type for the first hit.
        m_DamageType = node.Get<DamageType>("DamageType");
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // Read before the hit, so that nothing the hit does to the statuses can decide about the
        // second one.
        const bool hadStatus = TargetHas(launch, m_Status);
        // The launch is captured by value, so the follow-up has its own copy even if it runs after
        // this method has returned.
        Hit(launch, Calculate(launch), [this, launch, hadStatus](const HpUpdateResult& result) {
            if (hadStatus && !result.IsDead)
                HitAgain(launch);
        });
    }

    void HitAgain(const SkillLaunch& launch) const {
        DoTargetEffect(launch, true, 1);
        // Calculate would use the type of the first hit, so the second is worked out here with its
        // own. Both share the critical result of the launch.
        const int damage = SkillDamageExtensions::GetCalculatedDamage(m_SecondDamage, *launch.CasterEntity(),
                                                                      m_SecondType, launch.IsCritical);
        SkillActions::DoDamage(launch, m_SecondType, damage);
    }

    DetailPieces GetExtraPieces(const IEntity* caster) const override {
        const std::string damage = caster ? GetDamageText(m_SecondDamage, m_SecondType, caster)
                                          : GetBaseDamageString(m_SecondType, m_SecondDamage);
        return {damage + IfTargetHas(m_Status)};
    }

    StatusType m_Status;
    DamageType m_SecondType;
    int m_SecondDamage;
};

/// Ignores the resistance of a target that carries a status.
class DamageStatusPiercingSkill : public DamageSkill {
public:
    explicit DamageStatusPiercingSkill(const ContentNode& node)
        : DamageSkill(node), m_Status(node.Get<StatusType>("PiercingStatus")) {
        m_DamageType = node.Get<DamageType>("DamageType");
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The empty braces mean no follow-up; the last argument switches resistance off.
        SkillActions::DoDamage(launch, GetDamageType(), Calculate(launch), {}, TargetHas(launch, m_Status));
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetKeywordColored("Piercing") + IfTargetHas(m_Status)};
    }

    StatusType m_Status;
};

} // namespace

REGISTER_SKILL(DamageMultiplierSkill);
REGISTER_SKILL(DamageDistanceSkill);
REGISTER_SKILL(DamageOnHexMultiplySkill);
REGISTER_SKILL(DamageHexAmountBonusSkill);
REGISTER_SKILL(DamageStatusDamageSkill);
REGISTER_SKILL(DamageStatusPiercingSkill);
