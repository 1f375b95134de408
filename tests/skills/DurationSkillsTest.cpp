/*
 * Casts skills with a lasting effect and checks what shows at once, along with the details text.
 * The rows have the same five columns as those of the damage skills: class, fields, setup, changes
 * and text. The three tests part the skills by their first moment: stat changes apply immediately,
 * an opening hit or heal lands immediately, and recurring effects leave no trace yet except the
 * statuses laid with them. No row waits for a later turn, so ticking and expiry are not covered
 * here.
 */
#include "skills/SkillCaseTest.h"

// A second cast adds to the first and does not replace it: two times 0.1 is reported as 20. A
// duration of 0 still applies its change on the cast.
TEST_F(SkillCaseTest, StatChangesAddUp) {
    // Percentages are reported in points, so 0.25 becomes 25, while range and healing are plain
    // amounts. The range change is kept as -99 even though the text promises a range of 1.
    // IsMagicalDamage and Magical decide which stat moves. The last row reaches everyone, the
    // caster included.
    Play({
        {"DurationAttributeCritSkill", R"("Duration": 2, "CritIncrease": 0.1)", "casts=2", "foe.critical+20",
         "Duration effect: 2 rounds | > +10% CRIT"},
        {"DurationAttributeCritSkill", R"("Duration": 1000, "CritIncrease": 0.1)", "", "foe.critical+10",
         "Duration effect: 1000 rounds | > +10% CRIT"},
        {"DurationAttributeCritSkill", R"("Duration": 0, "CritIncrease": 0.1)", "", "foe.critical+10",
         "Duration effect: 0 rounds | > +10% CRIT"},
        {"DurationAttributeDamageSkill", R"("DamageType": "Neutral", "DamagePerChange": 0.25)", "", "foe.physical+25",
         "> +25% NEUTRAL damage"},
        {"DurationAttributeRangeSkill", R"("Duration": 2, "RangeChange": -99)", "", "foe.range-99",
         "Duration effect: 2 rounds | > Set 1 RANGE to all skills"},
        {"DurationAttributeResistanceSkill", R"("Duration": 2, "Magical": true, "ResistanceAmount": 0.2)", "",
         "foe.ward+20", "Duration effect: 2 rounds"},
        {"DurationAttributesDamageRangeSkill", R"("IsMagicalDamage": true, "DamagePercentage": -0.1, "RangeChange": 1)",
         "", "foe.magical-10 foe.range+1", "> -10% MAGICAL damage | > +1 RANGE"},
        {"DurationAttributesDamageSkill", R"("PhysicalDamagePer": 0.1, "MagicalDamagePer": 0.2)", "",
         "foe.magical+20 foe.physical+10", "> +20% MAGICAL damage | > +10% PHYSICAL damage"},
        {"DurationAttributesHealingDamageSkill", R"("DamagePerChange": 0.1, "Healing": -3)", "",
         "foe.healing-3 foe.physical+10", "> +10% PHYSICAL damage | > -3 HEALING"},
        {"MDDurSkill", R"("MagicalDmgPer": 0.15)", "", "foe.magical+15", "> +15% MAGICAL damage"},
        {"DurationAttributeHealingAllSkill", R"("Duration": 2, "HealAmount": 4)", "",
         "ally.healing+4 far.healing+4 foe.healing+4 hero.healing+4",
         "Casted to all characters | Duration effect: 2 rounds | > +4 HEALING"},
    });
}

// Only the opening part may show up right after the cast; DurDamage appears in the text alone. An
// opening value of zero or less does nothing: negative damage must not heal, and a negative heal
// must not hurt.
TEST_F(SkillCaseTest, LastingSkillsOpenWithAHitOrAHeal) {
    // A critical hit raises the opening part, 20 to 30, and a heal of 7 to 10.5, which is cut to
    // 10. DeathDamageSkill leaves the Invulnerability untouched, so it deals no hit when cast.
    // CritDamageDurSkill without a critical hit is a plain hit of 20. DoLaunchEachTurn changes the
    // wording to a loss at the start of the turn.
    Play({
        {"DurationDamageSkill",
         R"("Duration": 2, "Damage": 20, "DurDamage": 5, "DoLaunchEachTurn": true, "CritChance": 1)", "", "foe.HP-30",
         "Deal 20 PHYSICAL damage | Duration effect: 2 rounds | > Lose 5 HP at start of turn"},
        {"DurationDamageSkill", R"("Duration": 2, "Damage": 0, "DurDamage": 5)", "", "",
         "Duration effect: 2 rounds | > Deal 5 PHYSICAL damage"},
        {"DurationDamageSkill", R"("Duration": 2, "Damage": -5, "DurDamage": 5)", "", "",
         "Duration effect: 2 rounds | Deal 5 PHYSICAL damage"},
        {"HealDurationDamageSkill", R"("Duration": 2, "Heal": -5, "DurDamage": 5, "CastableTargets": ["Self"])", "", "",
         "Duration effect: 2 rounds | Lose 5 HP"},
        {"DeathDamageSkill", R"("Duration": 2, "DurDamage": 5)", "foe.Invulnerability", "",
         "Duration effect: 2 rounds | > Deal 5 PHYSICAL damage"},
        {"CritDamageDurSkill", R"("Duration": 2, "Damage": 20, "DurDamage": 5)", "", "foe.HP-20",
         "Deal 20 PHYSICAL damage | Critical Hit: Deal 5 damage every turn for 2 turns"},
        {"HealDurationDamageSkill",
         R"("Duration": 2, "Heal": 7, "DurDamage": 5, "DoLaunchEachTurn": true, "CastableTargets": ["Self"], "CritChance": 1)",
         "", "hero.HP+10", "Restore 7 HP | Duration effect: 2 rounds | > Lose 5 HP at start of turn"},
        {"DamageDurationAttributeDamageSkill", R"("Damage": 20, "ChangeType": "Magical", "DamageChange": -0.2)", "",
         "foe.HP-20 foe.magical-20", "Deal 20 PHYSICAL damage | > -20% MAGICAL damage"},
        {"DamageDurationHealingSkill", R"("Damage": 20, "Healing": -5)", "", "foe.HP-20 foe.healing-5",
         "Deal 20 PHYSICAL damage | > -5 HEALING"},
        {"DamageDurationRangeSkill", R"("Damage": 20, "RangeDecrease": 2)", "", "foe.HP-20 foe.range-2",
         "Deal 20 PHYSICAL damage | > -2 RANGE"},
    });
}

// An empty list of changes is the point here: an effect that already fired on the cast would
// appear as AP, MP, HP or a moved fighter and fail its row.
TEST_F(SkillCaseTest, WhatRecursIsOnlyAnnounced) {
    // Statuses are the exception, as they are laid with the cast. The skill for all characters
    // gives Fear to the foe and the far fighter only, not to the ally or the caster. The text of
    // OnUseDamageSkill says NEUTRAL although its MainType is Magical.
    Play({
        {"DurationAttributeAPSkill", R"("Duration": 2, "APIncrease": 10)", "", "",
         "Duration effect: 2 rounds | > Target gains 10 AP at start of turn "},
        {"DurationAttributeMPSkill", R"("Duration": 2, "MPChange": -1)", "", "",
         "Duration effect: 2 rounds | > Target loses 1 MP at start of turn "},
        {"DurationAttributeAPAllSkill", R"("Duration": 2, "APDecPercentage": 0.2, "Statuses": ["Fear"])", "",
         "far.Fear+1 foe.Fear+1", "Casted to all characters | Duration effect: 2 rounds | > Reduce AP by 20%"},
        {"DurationDamageOnEndSkill", R"("Duration": 2, "Damage": 4, "TickAoE": 2)", "", "",
         "Duration effect: 2 rounds | > At the start of turn deal 4 damage to nearby enemies (AoE:  2)"},
        {"OnUseDamageSkill", R"("Duration": 2, "Damage": 4, "MainType": "Magical")", "", "",
         "Rebounds to self on use | Duration effect: 2 rounds | > Deal 4 NEUTRAL damage when using a skill"},
        {"DurationOnUseHealSkill", R"("Duration": 2, "HealPerCast": 4)", "", "",
         "Not affected by HEALING | Duration effect: 2 rounds | > Restore 4 HP when using a skill"},
        {"InvunerableSkill", R"("Duration": 2, "PreCooldown": 2)", "", "",
         "Ignore next received damage | Precooldown: 2 rounds"},
        {"DurationTeleportOnHitSkill", R"("Duration": 2, "Statuses": ["Distortion"])", "", "foe.Distortion+1",
         "Duration effect: 2 rounds | > Teleport to a random tile when using any other skill"},
        {"DurationTeleportSkill", R"("Duration": 2)", "", "",
         "Duration effect: 2 rounds | > Teleport to random tile at start of turn"},
        {"DurationMarkSkill", R"("Duration": 3, "Statuses": ["Reveal"])", "", "foe.Reveal+1",
         "Duration effect: 3 rounds | > Vulnerable to Ruzed iz edo Rozo's attacks"},
        {"DurationMultiplyDurDamageSkill", R"("Duration": 2)", "", "",
         "Duration effect: 2 rounds | > Triggers all damage duration effects"},
    });
}
