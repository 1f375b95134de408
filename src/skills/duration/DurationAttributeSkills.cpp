/*
 * Builds lasting-effect skills whose numbers are read once, in their constructors. The
 * constructors hand those numbers to the DurationSkill base, which stores stat changes and
 * description lines and uses them again at every launch and in every description. Lines appear in
 * the order of the calls, so swapping two calls in a constructor swaps their lines. Skills that
 * only call Announce record no stat change, so the base has nothing to apply when they launch. Two
 * skills share a base that replaces the chosen target with everybody alive.
 */
#include "entities/stats/ObscuredStats.h"
#include "skills/ClassRegistry.h"
#include "skills/duration/DurationSkill.h"
#include "skills/launch/SkillActions.h"
#include "skills/text/SkillStringUtility.h"

using namespace SkillStringUtility;

namespace {

// A node without the field counts as physical.
DamageType ReadMagicalOrPhysical(const ContentNode& node) {
    return node.Get("IsMagicalDamage", false) ? DamageType::Magical : DamageType::Physical;
}

struct DurationAttributeCritSkill : DurationSkill {
    explicit DurationAttributeCritSkill(const ContentNode& node) : DurationSkill(node) {
        const auto increase = node.Get<float>("CritIncrease");
        ChangeStat(Stat::Critical, increase);
        // ChangeStat adds no line of its own, unlike the damage, healing and range helpers, so the
        // text has to be announced here.
        Announce(GetCritString(increase));
    }
};

struct DurationAttributeDamageSkill : DurationSkill {
    explicit DurationAttributeDamageSkill(const ContentNode& node) : DurationSkill(node) {
        ChangeDamage(node.Get<DamageType>("DamageType"), node.Get<float>("DamagePerChange"));
    }
};

struct DurationAttributeRangeSkill : DurationSkill {
    explicit DurationAttributeRangeSkill(const ContentNode& node) : DurationSkill(node) {
        ChangeRange(node.Get<int>("RangeChange"));
        // This only sets a flag that the single-player launch reads, so its place after
        // ChangeRange does not matter. Without it the range change would be applied before the
        // lasting visual.
        ShowEffectBeforeChange();
    }
};

struct DurationAttributeResistanceSkill : DurationSkill {
    explicit DurationAttributeResistanceSkill(const ContentNode& node) : DurationSkill(node) {
        ChangeStat(node.Get("Magical", false) ? Stat::MagialResistance : Stat::PhysicalResistance,
                   node.Get<float>("ResistanceAmount"));
    }
};

struct DurationAttributesDamageRangeSkill : DurationSkill {
    explicit DurationAttributesDamageRangeSkill(const ContentNode& node) : DurationSkill(node) {
        ChangeDamage(ReadMagicalOrPhysical(node), node.Get<float>("DamagePercentage"));
        ChangeRange(node.Get<int>("RangeChange"));
    }
};

struct DurationAttributesDamageSkill : DurationSkill {
    explicit DurationAttributesDamageSkill(const ContentNode& node) : DurationSkill(node) {
        // These are two separate stat changes with two lines, the magical one first.
        ChangeDamage(DamageType::Magical, node.Get<float>("MagicalDamagePer"));
        ChangeDamage(DamageType::Physical, node.Get<float>("PhysicalDamagePer"));
    }
};

struct DurationAttributesHealingDamageSkill : DurationSkill {
    explicit DurationAttributesHealingDamageSkill(const ContentNode& node) : DurationSkill(node) {
        ChangeDamage(ReadMagicalOrPhysical(node), node.Get<float>("DamagePerChange"));
        ChangeHealing(node.Get<int>("Healing"));
    }
};

struct MDDurSkill : DurationSkill {
    explicit MDDurSkill(const ContentNode& node) : DurationSkill(node) {
        ChangeDamage(DamageType::Magical, node.Get<float>("MagicalDmgPer"));
    }
};

struct DurationAttributeAPSkill : DurationSkill {
    explicit DurationAttributeAPSkill(const ContentNode& node) : DurationSkill(node) {
        // The amount goes into the text and is not stored, so a launch has no number to apply.
        Announce(GetAPString(node.Get<int>("APIncrease"), true, true));
    }
};

struct DurationAttributeMPSkill : DurationSkill {
    explicit DurationAttributeMPSkill(const ContentNode& node) : DurationSkill(node) {
        Announce(GetMPString(node.Get<int>("MPChange"), true, true, false));
    }
};

/// A duration skill that reaches everybody, its caster included.
class DurationAllSkill : public DurationSkill {
public:
    using DurationSkill::DurationSkill;

    // The scene object passed in is ignored: whoever was aimed at, the list is the same.
    std::vector<std::string> GetCustomTargetIds(const SceneObject&) const override {
        return SkillActions::GetAliveIds();
    }

private:
    // A lead piece that is not empty also moves the base's detail index from 1 to 2, so the
    // duration line itself does not slip under the lead.
    std::string GetLeadPiece(const IEntity*) const override { return GetCastedOnAllString(); }
};

struct DurationAttributeHealingAllSkill : DurationAllSkill {
    explicit DurationAttributeHealingAllSkill(const ContentNode& node) : DurationAllSkill(node) {
        ChangeHealing(node.Get<int>("HealAmount"));
    }
};

struct DurationAttributeAPAllSkill : DurationAllSkill {
    explicit DurationAttributeAPAllSkill(const ContentNode& node) : DurationAllSkill(node) {
        Announce(GetAPReduceDurString(node.Get<float>("APDecPercentage")));
    }
};

} // namespace

// The classes sit in an unnamed namespace, so they can only be registered in this file.
// DurationAllSkill is left out because it serves only as a base.
REGISTER_SKILL(DurationAttributeCritSkill);
REGISTER_SKILL(DurationAttributeDamageSkill);
REGISTER_SKILL(DurationAttributeRangeSkill);
REGISTER_SKILL(DurationAttributeResistanceSkill);
REGISTER_SKILL(DurationAttributesDamageRangeSkill);
REGISTER_SKILL(DurationAttributesDamageSkill);
REGISTER_SKILL(DurationAttributesHealingDamageSkill);
REGISTER_SKILL(MDDurSkill);
REGISTER_SKILL(DurationAttributeAPSkill);
REGISTER_SKILL(DurationAttributeMPSkill);
REGISTER_SKILL(DurationAttributeHealingAllSkill);
REGISTER_SKILL(DurationAttributeAPAllSkill);
