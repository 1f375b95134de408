/*
 * Combines an immediate hit or heal with a lasting effect. DurationHitSkill reads the hit, lands
 * it on the server side and then lets DurationSkill apply the recorded stat changes; its
 * subclasses add the lasting part in their constructors. Damage for later turns is only put into
 * words here, and no launch in this code deals it. HasHit decides both whether the hit lands and
 * whether the description leads with it, so the two stay in step.
 */
#include "entities/contracts/IEntity.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/SkillDamageExtensions.h"
#include "skills/duration/DurationSkill.h"
#include "skills/heal/HealSkill.h"
#include "skills/launch/SkillActions.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>

using namespace SkillStringUtility;

namespace {

/// The line that announces "DurDamage" for each turn.
std::string ReadTurnDamageText(const ScriptableSkill& skill, const ContentNode& node) {
    const int damage = node.Get<int>("DurDamage");
    // The flag changes the wording alone. A DurDamage of 3 with the flag set reads as losing 3 at
    // the start of a turn; otherwise the skill's usual damage text is used.
    if (node.Get("DoLaunchEachTurn", false))
        return fmt::format("Lose {} {} at start of turn", damage, GetHPIcon());
    return GetDamageString(skill, damage);
}

/// A duration skill that opens with a hit.
class DurationHitSkill : public DurationSkill {
protected:
    explicit DurationHitSkill(const ContentNode& node) : DurationSkill(node), m_Damage(node.Get("Damage", 0)) {}

    void OnServerLaunch(const SkillLaunch& launch) const override {
        if (HasHit()) {
            const DamageType type = GetDamageType();
            // The bonus comes from the caster's stats at this moment, and the type is the skill's
            // own, not the type of any damage change that the effect makes.
            SkillActions::DoDamage(
                launch, type,
                SkillDamageExtensions::GetCalculatedDamage(m_Damage, *launch.CasterEntity(), type, launch.IsCritical));
        }
        // The stat changes come after the hit, so a skill that alters damage does not alter its
        // own hit, even when the caster is the target.
        DurationSkill::OnServerLaunch(launch);
    }

    std::string GetLeadPiece(const IEntity* caster) const override {
        return HasHit() ? GetDamageText(m_Damage, caster) : "";
    }

    // By default there is always a hit, so a skill with 0 damage still goes through DoDamage
    // unless a subclass overrides this.
    virtual bool HasHit() const { return true; }

    int m_Damage;
};

/// Announces damage for each turn, after an optional hit.
class DurationDamageSkill : public DurationHitSkill {
public:
    explicit DurationDamageSkill(const ContentNode& node) : DurationHitSkill(node) {
        Announce(ReadTurnDamageText(*this, node));
    }

    // Without a hit only the lasting effect is left, and then objects are not valid targets.
    bool CanHitObjects() const override { return HasHit(); }

private:
    bool HasHit() const override { return m_Damage > 0; }
    // A negative hit is not told, yet it leaves the lines after the duration where they would stand under a hit.
    int GetDetailIntentIndex() const override { return m_Damage != 0 ? 2 : 1; }
};

// It behaves exactly as its base; a type of its own lets it be registered separately.
struct DeathDamageSkill : DurationDamageSkill {
    using DurationDamageSkill::DurationDamageSkill;
};

/// Announces damage for each turn after a critical hit.
class CritDamageDurSkill : public DurationHitSkill {
public:
    explicit CritDamageDurSkill(const ContentNode& node)
        : DurationHitSkill(node), m_DurDamage(node.Get<int>("DurDamage")) {}

    // This replaces the base's list, so there is no separate duration line, and a line added with
    // Announce would not show. A DurDamage of 4 over a Duration of 3 reads "Deal 4 damage every
    // turn for 3 turns", with the critical hit text in front only when no caster is given.
    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetLeadPiece(caster), fmt::format("{}Deal {} damage every turn for {} turns",
                                                  caster ? "" : GetCriticalHitString(), m_DurDamage, Duration)};
    }

private:
    // Single player runs only the server half: the hit and any stat changes, without the lasting
    // visual.
    void OnSinglePlayerLaunch(const SkillLaunch& launch) const override { OnServerLaunch(launch); }
    // The list holds two pieces, so 5 lies past its end and neither is set under the other.
    int GetDetailIntentIndex() const override { return 5; }

    int m_DurDamage;
};

struct DamageDurationAttributeDamageSkill : DurationHitSkill {
    explicit DamageDurationAttributeDamageSkill(const ContentNode& node) : DurationHitSkill(node) {
        ChangeDamage(node.Get<DamageType>("ChangeType"), node.Get<float>("DamageChange"));
    }

    bool CanHitObjects() const override { return true; }
};

struct DamageDurationHealingSkill : DurationHitSkill {
    explicit DamageDurationHealingSkill(const ContentNode& node) : DurationHitSkill(node) {
        ChangeHealing(node.Get<int>("Healing"));
    }
};

struct DamageDurationRangeSkill : DurationHitSkill {
    explicit DamageDurationRangeSkill(const ContentNode& node) : DurationHitSkill(node) {
        // Content gives the decrease as a positive number: 2 is recorded as a change of -2, and
        // the sign also tells ChangeRange to describe a loss.
        ChangeRange(-node.Get<int>("RangeDecrease"));
    }
};

/// Heals now, and announces the price for each turn.
class HealDurationDamageSkill : public DurationSkill {
public:
    explicit HealDurationDamageSkill(const ContentNode& node) : DurationSkill(node), m_Heal(node.Get("Heal", 0)) {
        Announce(ReadTurnDamageText(*this, node));
    }

private:
    // The base version is not called, which is enough as long as the constructor records no stat
    // change.
    void OnServerLaunch(const SkillLaunch& launch) const override {
        if (m_Heal > 0)
            HealSkill::Heal(launch, m_Heal);
    }

    std::string GetLeadPiece(const IEntity* caster) const override {
        return m_Heal > 0 ? HealSkill::GetHealText(m_Heal, caster) : "";
    }
    int GetDetailIntentIndex() const override { return m_Heal != 0 ? 2 : 1; }

    int m_Heal;
};

struct DurationDamageOnEndSkill : DurationSkill {
    explicit DurationDamageOnEndSkill(const ContentNode& node) : DurationSkill(node) {
        // Both numbers exist only in this text; the skill keeps neither for its launch.
        Announce(fmt::format("At the start of turn deal {} damage to nearby enemies (AoE:  {})",
                             node.Get<int>("Damage"), node.Get<int>("TickAoE")));
    }
};

struct DurationMultiplyDurDamageSkill : DurationSkill {
    explicit DurationMultiplyDurDamageSkill(const ContentNode& node) : DurationSkill(node) {
        Announce("Triggers all damage duration effects");
    }
};

} // namespace

// DurationHitSkill is not registered, being only a base with a protected constructor.
REGISTER_SKILL(DurationDamageSkill);
REGISTER_SKILL(DeathDamageSkill);
REGISTER_SKILL(CritDamageDurSkill);
REGISTER_SKILL(DamageDurationAttributeDamageSkill);
REGISTER_SKILL(DamageDurationHealingSkill);
REGISTER_SKILL(DamageDurationRangeSkill);
REGISTER_SKILL(HealDurationDamageSkill);
REGISTER_SKILL(DurationDamageOnEndSkill);
REGISTER_SKILL(DurationMultiplyDurDamageSkill);
