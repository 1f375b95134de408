/*
 * Runs damage skills one by one through a real cast and compares what changed on the board with
 * what each row expects. A row given to Play holds the skill class, its JSON fields, the setup,
 * the expected changes and the details text, where a blank text is not compared: the same skill
 * and fields appear both with a text and without one. The setup may change stats, statuses, the
 * number of casts or the target. The last two tests drive the match by hand, because a random
 * status and an answer in the middle of a hit do not fit in a row.
 */
#include "board/state/HexMapState.h"
#include "entities/statuses/Status.h"
#include "entities/statuses/Statuses.h"
#include "skills/SkillCaseTest.h"

// Pins the order of the damage formula: bonus, critical factor of 1.5, then resistance, with the
// fraction dropped late. 30 with +25% is 37.5 and lands as 37. With a critical hit and 50%
// resistance it is 37.5 * 1.5 * 0.5 = 28.125, so 28; cutting 37.5 down to 37 first would give 27.
TEST_F(SkillCaseTest, DamageIsScaledTruncatedAndResisted) {
    // A bonus counts only for its own damage type, so the magical hit stays at 20 despite +100%
    // physical damage. A bonus of -2 makes the factor negative, and the row expects no change at
    // all, so such a hit must not heal. An area cast on oneself with only enemies affected leaves
    // the caster unharmed.
    Play({
        {"DamageSkill", R"("Damage": 30)", "hero.PhysicalDamage=0.25", "foe.HP-37", "Deal 30 PHYSICAL damage"},
        {"DamageSkill", R"("Damage": 30, "CritChance": 1)", "hero.PhysicalDamage=0.25 foe.PhysicalResistance=0.5",
         "foe.HP-28", ""},
        {"DamageSkill", R"("Damage": 20, "MainType": "Magical", "UseFoW": false)", "hero.PhysicalDamage=1", "foe.HP-20",
         "Ignore Field of View | Deal 20 MAGICAL damage"},
        {"DamageSkill", R"("Damage": 20)", "hero.PhysicalDamage=-2", "", ""},
        {"DamageSkill", R"("Damage": 20, "AoeRange": 1, "CastableTargets": ["Self"], "AffectedTargets": ["Enemy"])", "",
         "foe.HP-20", "Deal 20 PHYSICAL damage to nearby enemies"},
        {"SuicideWhenDeadSkill", R"("Damage": 20, "PreCooldown": 1, "CastableTargets": ["Self"])", "", "hero.HP-20",
         "Lose 20 HP | Precooldown: 1 round"},
    });
}

// Lifesteal follows the computed damage and not the HP that the target had left: 20 against 25%
// resistance is 15, so a foe with 5 HP loses 5 while the hero gains 15.
TEST_F(SkillCaseTest, LifeSteal) {
    // Invulnerability stops the heal of DamageHealSkill but not that of DamageOnHexLifeStealSkill,
    // which still gives 20. The Poison row needs two casts, since the first finds no Poison and
    // only lays it, and the second heals. The 50% condition is strict: the hero's default health
    // does not heal, 49 does. The critical row gives 20 * 1.5 * 0.5 = 15 for both sides. With the
    // bonus of -2 there is neither damage nor heal.
    Play({
        {"DamageHealSkill", R"("Damage": 20)", "foe.HP=5 foe.PhysicalResistance=0.25", "fighters-1 foe.HP-5 hero.HP+15",
         "Deal 20 PHYSICAL damage | Lifesteal"},
        {"DamageHealSkill", R"("Damage": 20)", "foe.Invulnerability", "foe.Invulnerability-1", ""},
        {"DamageHealDecAPSkill", R"("Damage": 20, "AP": -30)", "", "foe.AP-30 foe.HP-20 hero.HP+20",
         "Deal 20 PHYSICAL damage | Lifesteal | Target loses 30 AP"},
        {"DamageHealDecMPSkill", R"("Damage": 20, "MP": -1)", "", "foe.HP-20 foe.MP-1 hero.HP+20",
         "Deal 20 PHYSICAL damage | Lifesteal | Target loses 1 MP"},
        {"DamageStatusLifestealSkill", R"("Damage": 20, "StatusType": "Poison", "Statuses": ["Poison"])", "casts=2",
         "foe.HP-40 foe.Poison+2 hero.HP+20", "Deal 20 PHYSICAL damage | Lifesteal if target has Poison"},
        {"DamageConditionHealSkill", R"("Damage": 20, "HPToHealDamage": 0.5)", "", "foe.HP-20",
         "Deal 20 PHYSICAL damage | Lifesteal if HP below 50%"},
        {"DamageConditionHealSkill", R"("Damage": 20, "HPToHealDamage": 0.5)", "hero.HP=49", "foe.HP-20 hero.HP+20",
         ""},
        {"DamageOnHexLifeStealSkill", R"("Damage": 20, "HexTypeID": 4)", "foe.Invulnerability",
         "foe.Invulnerability-1 hero.HP+20", "Deal 20 PHYSICAL damage | Lifesteal if target is on Lava"},
        {"DamageOnHexLifeStealSkill", R"("Damage": 20, "HexTypeID": 4)", "at=far", "far.HP-20", ""},
        {"DamageOnHexLifeStealSkill", R"("Damage": 20, "HexTypeID": 4)", "foe.HP=5", "fighters-1 foe.HP-5 hero.HP+20",
         ""},
        {"DamageOnHexLifeStealSkill", R"("Damage": 20, "HexTypeID": 4)", "hero.PhysicalDamage=-2", "", ""},
        {"DamageRestoreTargetSkill", R"("Damage": 20, "EntityType": "Basic")", "hero.PhysicalDamage=-2", "", ""},
        {"DamageConditionHealSkill", R"("Damage": 20, "HPToHealDamage": 0.5, "CritChance": 1)",
         "hero.HP=10 foe.PhysicalResistance=0.5", "foe.HP-15 hero.HP+15", ""},
        {"DamageRestoreTargetSkill", R"("Damage": 20, "EntityType": "Basic")", "", "foe.HP-20 hero.HP+20",
         "Deal 20 PHYSICAL damage | Lifesteal"},
        {"DamageRestoreTargetSkill", R"("Damage": 20, "EntityType": "Boss")", "", "foe.HP-20", ""},
    });
}

// Covers what a skill pays out or costs besides its damage. Order matters for the two skills that
// strip statuses: KillShotHealSkill removes the Invulnerability first, so its hit lands and kills,
// while DamageDispellSkill hits first, loses the hit to Invulnerability and only then removes the
// Poison.
TEST_F(SkillCaseTest, RewardsAndPrices) {
    // A kill is rewarded once, on the cast that kills: 40 HP take two casts and bring 30 AP. The
    // sacrifice is paid for each struck fighter, so two targets cost 2 * 5 = 10 HP, and neutral
    // resistance halves it from 10 to 5. A critical hit waives it for CritDamageSacrificeSkill.
    // The caster's own Critical of 1 gives no critical hit to a skill without CritChance. Two
    // exhausted MP raise 0.01 by 2 * 0.5 to 1.01, which makes the critical hit certain.
    Play({
        {"KillShotAPSkill", R"("Damage": 20, "KillShotAP": 30)", "foe.HP=40 casts=2", "fighters-1 foe.HP-40 hero.AP+30",
         "Deal 20 PHYSICAL damage | Kill Shot: Gain 30 AP"},
        {"KillShotMPSkill", R"("Damage": 20, "KillShotMP": 2)", "foe.HP=20", "fighters-1 foe.HP-20 hero.MP+2",
         "Deal 20 PHYSICAL damage | Kill Shot: Gain 2 MP"},
        {"KillShotMPSkill", R"("Damage": 20, "KillShotMP": 0)", "foe.HP=20", "fighters-1 foe.HP-20",
         "Deal 20 PHYSICAL damage | Kill Shot: Lose 0 MP"},
        {"KillShotHealSkill", R"("Damage": 20, "Stacks": 1, "KillShotHeal": 9)", "foe.HP=20 foe.Invulnerability",
         "fighters-1 foe.HP-20 foe.Invulnerability-1 hero.HP+9",
         "Deal 20 PHYSICAL damage | Remove 1 stack from each status | Kill Shot: Restore 9 HP"},
        {"DamageDispellSkill", R"("Damage": 20, "Stacks": 2)", "foe.Invulnerability foe.Poison",
         "foe.Invulnerability-1 foe.Poison-1", "Deal 20 PHYSICAL damage | Remove 2 stacks from each status"},
        {"CritDamageAPSkill", R"("Damage": 20, "APIncrease": 15, "CritChance": 1)", "", "foe.HP-30 hero.AP+15",
         "Deal 20 PHYSICAL damage | Critical Hit: Gain 15 AP"},
        {"CritDamageMPSkill", R"("Damage": 20, "MPIncrease": 1)", "hero.Critical=1", "foe.HP-20",
         "Deal 20 PHYSICAL damage | Critical Hit: Gain 1 MP"},
        {"DamageSacrificeSkill", R"("Damage": 20, "SacrificeHP": 5, "AoeRange": 2)", "",
         "far.HP-20 foe.HP-20 hero.HP-10", "Deal 20 PHYSICAL damage | Deal 5 damage to user"},
        {"CritDamageSacrificeSkill", R"("Damage": 20, "SacrificeHP": 5, "CritChance": 1)", "", "foe.HP-30",
         "Deal 20 PHYSICAL damage | Deal 5 damage to user if not Critical Hit"},
        {"CritDamageSacrificeSkill", R"("Damage": 20, "SacrificeHP": 10)", "hero.NeutralResistance=0.5",
         "foe.HP-20 hero.HP-5", ""},
        {"DamageMPExhaustCritSkill", R"("Damage": 20, "CritChance": 0.01, "CritChancePerMP": 0.5)", "",
         "foe.HP-30 hero.MP-2", "Deal 20 PHYSICAL damage | Exhaust all MP from caster | +50% CRIT per exhausted MP"},
    });
}

// Keeps random skills testable by choosing bounds that leave one outcome. The first row does the
// opposite and relies on the upper bound being excluded: nine casts between 10 and 11 must give
// exactly 90, and one roll of 11 would break it.
TEST_F(SkillCaseTest, RandomAndRepeatedHits) {
    // Equal bounds yield that very value. Three repeats against one stack of Invulnerability lose
    // the first hit and land two, so 40. Zero repeats still hit once. The transfer moves both Burn
    // stacks from the caster to the target, and the last row adds up to four hits of 20 over two
    // casts.
    Play({
        {"DamageMinMaxSkill", R"("Damage": 10, "DamageMax": 11)", "casts=9", "foe.HP-90", "Deal 10 PHYSICAL damage"},
        {"DamageMinMaxRepeatSkill", R"("Damage": 20, "DamageMax": 20, "MinRepeats": 3, "MaxRepeats": 3)",
         "foe.Invulnerability", "foe.HP-40 foe.Invulnerability-1", "Deal 20 PHYSICAL damage"},
        {"DamageMinMaxRepeatSkill", R"("Damage": 20, "DamageMax": 20, "MinRepeats": 0, "MaxRepeats": 0)", "",
         "foe.HP-20", ""},
        {"DamageMinMaxTransferStatusSkill", R"("Damage": 20, "DamageMax": 20)", "hero.Burn hero.Burn",
         "foe.Burn+2 foe.HP-20 hero.Burn-2", "Deal 20 PHYSICAL damage"},
        {"DamageStatusRepeatSkill",
         R"("Damage": 20, "Status": "Burn", "Statuses": ["Burn"], "MinRepeats": 2, "MaxRepeats": 2)", "casts=2",
         "foe.Burn+2 foe.HP-80", "Deal 20 PHYSICAL damage | Repeat damage 2-2 times if target has Burn"},
    });
}

// Damage that depends on health, distance, earlier uses, ground or statuses. The hero's default
// health counts as at least 50% and not as below it, which is why the second row stays at 20 and
// the third triples to 60.
TEST_F(SkillCaseTest, ConditionalDamage) {
    // The far target is worth two steps of 10%, so 24. MaxProgress caps the bonus and not the
    // total: 10 + 15 + 20 + 22 + 22 = 89. The bonus per tile joins after the critical factor: 20 *
    // 1.5 + 2 * 2 = 34 for the two Lava tiles of the board. Status damage is scaled by its own
    // type: 20 + 10 * 1.5 = 35. Piercing checks for Burn before the cast lays it, so the first hit
    // is resisted to 10 and the second does 20.
    Play({
        {"DamageMultiplierSkill", R"("Damage": 20, "HPToDoubleDamage": 1)", "hero.HP=100", "foe.HP-40",
         "Deal 20 PHYSICAL damage | Deal 2x damage if full HP"},
        {"DamageMultiplierSkill", R"("Damage": 20, "HPToDoubleDamage": 0.5, "IsLowerHPRequired": true)", "",
         "foe.HP-20", "Deal 20 PHYSICAL damage | Deal 2x damage if HP is below 50%"},
        {"DamageMultiplierSkill", R"("Damage": 20, "HPToDoubleDamage": 0.5, "Multiplier": 3)", "", "foe.HP-60",
         "Deal 20 PHYSICAL damage | Deal 3x damage if HP is at least 50%"},
        {"DamageDistanceSkill", R"("Damage": 20, "DamageChangePerDistance": 0.1)", "at=far", "far.HP-24",
         "Deal 20 PHYSICAL damage | +10% damage for each tile between the caster and the target"},
        {"DamageProgressiveSkill", R"("Damage": 10, "Progress": 5, "MaxProgress": 12)", "casts=5", "foe.HP-89",
         "Deal 10 PHYSICAL damage | +5 PHYSICAL damage per use (MAX 12)"},
        {"DamageOnHexMultiplySkill", R"("Damage": 20, "HexTypeID": 4, "DamageMultiplier": 2)", "", "foe.HP-40",
         "Deal 20 PHYSICAL damage | Deals 2X damage if target is on Lava"},
        {"DamageHexAmountBonusSkill", R"("Damage": 20, "HexTypeID": 4, "DamageBonusPerHex": 2, "CritChance": 1)", "",
         "foe.HP-34", "Deal 20 PHYSICAL damage"},
        {"DamageStatusDamageSkill",
         R"("Damage": 20, "DamageType": "Physical", "Status": "Burn", "StatusDamageType": "Magical", "StatusDamage": 10)",
         "foe.Burn hero.MagicalDamage=0.5", "foe.HP-35",
         "Deal 20 PHYSICAL damage | Deal 10 MAGICAL damage if target has Burn"},
        {"DamageStatusPiercingSkill",
         R"("Damage": 20, "DamageType": "Physical", "PiercingStatus": "Burn", "Statuses": ["Burn"])",
         "foe.PhysicalResistance=0.5 casts=2", "foe.Burn+2 foe.HP-30",
         "Deal 20 PHYSICAL damage | Piercing if target has Burn"},
    });
}

// Checks who is struck and which tiles turn. DamageAllSkill hits allies too and spares the caster
// unless DoDamageCaster is set, while DamageMarkedSkill leaves the ally out and gives the unmarked
// foe half, 10 of 20.
TEST_F(SkillCaseTest, AreasAndTiles) {
    // HexMapDamageAllSkill turns the tiles only when it can be cast on oneself; aimed at a fighter
    // it just deals the damage. All 48 tiles become Ice, but only the Lava and Mountain ones show
    // up as lost. A radius of 1 turns 7 tiles, the centre and its six neighbours.
    // DamageAllOnHexSkill cast on oneself looks for fighters on the tile type, whereas aimed at a
    // fighter it hits that one even off such a tile.
    Play({
        {"DamageAllSkill", R"("Damage": 20)", "", "ally.HP-20 far.HP-20 foe.HP-20",
         "Deal 20 PHYSICAL damage to other characters"},
        {"DamageAllSkill", R"("Damage": 20, "DoDamageCaster": true)", "", "ally.HP-20 far.HP-20 foe.HP-20 hero.HP-20",
         "Deal 20 PHYSICAL damage to all characters"},
        {"HexMapDamageAllSkill", R"("Damage": 20, "HexId": 5)", "", "ally.HP-20 far.HP-20 foe.HP-20", ""},
        {"HexMapDamageAllSkill", R"("Damage": 20, "HexId": 5, "CastableTargets": ["Self"])", "",
         "ally.HP-20 far.HP-20 foe.HP-20 tiles.Ice+48 tiles.Lava-2 tiles.Mountain-2",
         "Turn all tiles to: Ice | Deal 20 MAGICAL damage to other characters"},
        {"DamageAllOnHexSkill",
         R"("Damage": 20, "HexTypeID": 4, "CastableTargets": ["Self"], "AffectedTargets": ["Enemy"])", "", "foe.HP-20",
         "Deal 20 PHYSICAL damage to characters on Lava"},
        {"DamageAllOnHexSkill",
         R"("Damage": 20, "HexTypeID": 5, "CastableTargets": ["Self"], "AffectedTargets": ["Enemy"])", "", "", ""},
        {"DamageAllOnHexSkill", R"("Damage": 20, "HexTypeID": 5)", "at=far", "far.HP-20", ""},
        {"DamageMarkedSkill", R"("Damage": 20, "DamagePerWithoutMark": 0.5)", "far.Reveal", "far.HP-20 foe.HP-10",
         "Deal 20 PHYSICAL damage to all Marked characters"},
        {"DamageSetHexSkill", R"("Damage": 20, "DamageType": "Neutral", "HexDataID": 5, "HexAoeRange": 1)", "",
         "foe.HP-20 tiles.Ice+7 tiles.Lava-1", "Deal 20 NEUTRAL damage | Turn tile to: Ice"},
        {"DamageSurroundHexSkill", R"("Damage": 20, "DamageType": "Physical", "HexDataID": 3)", "",
         "foe.HP-20 tiles.Mountain+5", "Deal 20 PHYSICAL damage | Surround target with Mountain"},
        {"DamageHexSkill", R"("Damage": 20, "AoeRange": 1, "CastableTargets": ["Tile"])", "at=0,2", "ally.HP-20",
         "Deal 20 PHYSICAL damage | Friendly Fire"},
        {"DamageHexSkill", R"("Damage": 20, "CastableTargets": ["Tile"])", "at=4,4", "", ""},
    });
}

// Point losses are separate from the hit: Invulnerability absorbs the damage, yet the 30 AP are
// gone.
TEST_F(SkillCaseTest, DamageWithPointsAndStatuses) {
    // Damage to oneself is a fixed price, so neither +100% damage nor a sure critical hit moves it
    // from 20. A loss of 5 MP takes only the 2 that the foe has, though the text still names 5.
    // The last row gives the hero one stack of each kind the foe carries, so two Poison count
    // once.
    Play({
        {"DamageAPSkill", R"("Damage": 20, "AP": -30)", "foe.Invulnerability", "foe.AP-30 foe.Invulnerability-1",
         "Deal 20 PHYSICAL damage | Target loses 30 AP"},
        {"DamageAPSkill", R"("Damage": 20, "AP": 30, "CastableTargets": ["Self"], "CritChance": 1)",
         "hero.PhysicalDamage=1", "hero.AP+30 hero.HP-20", "Lose 20 HP | Target gains 30 AP"},
        {"DamageAPMPSkill", R"("Damage": 20, "MPChange": -1, "APChange": -10)", "", "foe.AP-10 foe.HP-20 foe.MP-1",
         "Deal 20 PHYSICAL damage | Target loses 1 MP | Target loses 10 AP"},
        {"DamageMPSkill",
         R"("Damage": 20, "MPDecrease": 5, "AoeRange": 1, "CastableTargets": ["Self"], "AffectedTargets": ["Enemy"])",
         "", "foe.HP-20 foe.MP-2", "Deal 20 PHYSICAL damage to nearby enemies | Affected enemies lose 5 MP"},
        {"DamageStealStatusSkill", R"("Damage": 20)", "foe.Poison foe.Poison foe.Burn",
         "foe.HP-20 hero.Burn+1 hero.Poison+1", "Deal 20 PHYSICAL damage"},
    });
}

// The kind of debuff is random, so this test checks the properties that every outcome shares
// instead of a fixed change.
TEST_F(SkillCaseTest, ARandomHitLaysOneEnabledDebuffEachTime) {
    BeginMatch();
    const ScriptableSkill& skill = MakeSkill("DamageMinMaxDebuffSkill", R"("Damage": 2, "DamageMax": 4)");
    // The text names only the lower bound of the damage.
    EXPECT_EQ(Readable(skill.GetWritableDetailsText()), "Deal 2 PHYSICAL damage");
    constexpr int kCasts = 6;
    for (int i = 0; i < kCasts; ++i)
        Cast(skill, Foe->Object());
    // Repeated kinds pile up in one entry, so the stacks are summed; counting entries would fall
    // short whenever a kind comes twice.
    int stacks = 0;
    for (const StatusData& status : Foe->GetStatuses()->GetStatusesData()) {
        const Status& asset = Statuses::Instance().GetStatus(status.StatusType);
        EXPECT_EQ(asset.Category, StatusCategory::Debuff) << EnumName(status.StatusType);
        EXPECT_FALSE(asset.IsDisabled) << EnumName(status.StatusType);
        stacks += status.GetStacks();
    }
    EXPECT_EQ(stacks, kCasts);
    // A lower bound is enough for random damage: six hits of at least 2 take at least 12.
    EXPECT_GE(Foe->GetHitpoints()->GetLost(), 2 * kCasts);
}

// Whatever answers the hit, an ore or an orb say, may change the ground under the target first.
TEST_F(SkillCaseTest, LifeStealOnATileLooksAtTheTileThatTheHitLeaves) {
    // The foe starts on Lava and loses it during the hit, so nothing is healed. The far fighter
    // starts off Lava and gets it during the hit, so the hero gains 20. A check made before the
    // hit would turn both results around.
    for (const bool isLavaLeft : {false, true}) {
        SCOPED_TRACE(isLavaLeft);
        // Each pass needs a new match, because the previous one changed a tile. The fighters are
        // looked up after it for the same reason.
        BeginMatch();
        const ScriptableSkill& skill = MakeSkill("DamageOnHexLifeStealSkill", R"("Damage": 20, "HexTypeID": 4)");
        IEntity& target = isLavaLeft ? *Far : *Foe;
        // The handler runs inside the cast, when the target loses HP, and swaps its tile between
        // type 4 and type 0. It swaps on every HP change, so the cast must change the target's HP
        // just once.
        target.GetHitpoints()->OnHPChanged.Subscribe(&target, [&target](const HpUpdateData&) {
            Tiles().UpdateHex(target.GetHexId(), target.GetHex()->Data().Id == 4 ? 0 : 4);
        });
        // Read before the cast, since the heal is measured as a difference.
        const int hp = Hero->GetHitpoints()->GetCurrent();
        Cast(skill, target.Object());
        EXPECT_EQ(Hero->GetHitpoints()->GetCurrent() - hp, isLavaLeft ? 20 : 0);
    }
}
