/*
 * Runs tables of healing, status, point, tile and summoning skills through the skill fixture. A
 * row gives the skill's class, its JSON fields, the starting state or cast options, the changes
 * expected and the description expected. The expected changes use the names and the sorted order
 * that ChangesOf produces, so a new row must list its facts in that order.
 */
#include "skills/SkillCaseTest.h"

// A critical heal is half as large again and cut to a whole number: 7 gives 10, and 10 gives 15.
// Healing stops at full health, so a foe at 95 gains 5, and a healing stat of -15 turns a heal of
// 10 into nothing, not into damage.
TEST_F(SkillCaseTest, Heals) {
    // In the row with the tile bonus, the critical hit makes 15 of 10 and the bonus adds 2
    // afterwards; raising 12 by half would give 18, not 17.
    Play({
        {"HealSkill", R"("HPIncrease": 7, "CastableTargets": ["Self"], "CritChance": 1)", "", "hero.HP+10",
         "Restore 7 HP"},
        {"HealSkill", R"("HPIncrease": 10, "CastableTargets": ["Self"])", "hero.Healing=-15", "", ""},
        {"HealAllSkill", R"("HPIncrease": 10, "CastableTargets": ["Self"])", "foe.HP=95",
         "ally.HP+10 foe.HP+5 hero.HP+10", "Restore 10 HP for all players"},
        {"HealAllSkill", R"("HPIncrease": 10)", "foe.HP=80", "ally.HP+10 foe.HP+10 hero.HP+10", ""},
        {"HealDispellSkill", R"("HPIncrease": 10, "CastableTargets": ["Self"], "Stacks": 1)", "hero.Burn hero.Burn",
         "hero.Burn-1 hero.HP+10", "Restore 10 HP | Remove 1 stack from each status"},
        {"HealHexAmountBonusSkill", R"("HPIncrease": 10, "CastableTargets": ["Self"], "HexTypeID": 4, "CritChance": 1)",
         "", "hero.HP+17", "Restore 10 HP"},
        {"HealSetHexSkill", R"("HPIncrease": 10, "CastableTargets": ["Self"], "HexDataID": 5)", "",
         "hero.HP+10 tiles.Ice+1", "Restore 10 HP | Turn tile to: Ice"},
        {"HealStatusStacksSkill", R"("HPIncrease": 10, "CastableTargets": ["Self"])",
         "hero.Burn hero.Burn hero.Poison hero.Healing=1", "hero.HP+32", "Restore 10 HP"},
        {"CritHealAPSkill", R"("HPIncrease": 10, "CastableTargets": ["Self"], "APIncrease": 20, "CritChance": 1)", "",
         "hero.AP+20 hero.HP+15", "Restore 10 HP | Critical Hit: Gain 20 AP"},
    });
}

// The ally is two tiles from the foe and named in AffectedTargets, yet the poison passes it by.
// StatusTargets puts the status on the caster although the cast is aimed at the foe.
TEST_F(SkillCaseTest, StatusesReachOnlyTheirKindOfTarget) {
    // Stacks end at ten, so adding 30 to one Burn changes it by 9. Removal ends at zero: taking 2
    // from each status costs the single Burn just 1.
    Play({
        {"StatusSkill", R"("Statuses": ["Poison", "Poison"], "AoeRange": 2, "AffectedTargets": ["Enemy", "Ally"])", "",
         "far.Poison+2 foe.Poison+2", ""},
        {"StatusSkill", R"("Statuses": ["Poison"], "AoeRange": 2, "StatusTargets": ["Self"])", "", "hero.Poison+1", ""},
        {"StatusSkill", R"("RemovedStatuses": ["Burn"], "CastableTargets": ["Self"])", "hero.Burn hero.Burn",
         "hero.Burn-1", ""},
        {"StatusAllSkill", R"("Statuses": ["Burn"])", "", "far.Burn+1 foe.Burn+1", ""},
        {"StatusStacksSkill", R"("Stacks": 3)", "foe.Burn", "foe.Burn+3", "Add 3 stacks to each status"},
        {"StatusStacksSkill", R"("Stacks": 30)", "foe.Burn", "foe.Burn+9", ""},
        {"StatusTransferSkill", R"()", "hero.Burn hero.Burn", "foe.Burn+2 hero.Burn-2",
         "Transfer a random status from self to target"},
        {"DispellSkill", R"("Stacks": 2)", "foe.Poison foe.Poison foe.Poison foe.Burn", "foe.Burn-1 foe.Poison-2",
         "Remove 2 stacks from each status"},
        {"DispellDestroySummonSkill", R"("Stacks": 1)", "foe.Burn", "foe.Burn-1",
         "Remove 1 stack from each status. If target is Summoned, destroy it"},
    });
}

// Points do not go below zero: a loss of 500 AP takes the foe's 100, while the text still says
// 500.
TEST_F(SkillCaseTest, Points) {
    // The exhausting skill is cast twice, but the first cast uses up both MP for 2 x 20 AP, and
    // the second adds nothing.
    Play({
        {"AttributeAPSkill", R"("AP": -500, "ToTarget": true)", "", "foe.AP-100", "Target loses 500 AP"},
        {"AttributeMPSkill", R"("MP": 2, "CastableTargets": ["Self"])", "", "hero.MP+2", "Gain 2 MP"},
        {"DepleteAllMPSkill", R"("CastableTargets": ["Self"])", "", "ally.MP-2 far.MP-2 foe.MP-2 hero.MP-2",
         "Depletes MP from all characters"},
        {"MPExhaustAPSkill", R"("APPerMP": 20, "CastableTargets": ["Self"])", "casts=2", "hero.AP+40 hero.MP-2",
         "Exhaust all MP from user | +20 AP per exhausted MP"},
    });
}

// Coordinates count rows from the bottom, so 3,2 is the lava under the foe. An area of range 1
// around 4,2 covers seven tiles, that lava included, occupied or not.
TEST_F(SkillCaseTest, Tiles) {
    // The line from the hero to 6,2 crosses four tiles, but those under foe and far stay as they
    // are, which leaves two mountains. The whole map is six rows of eight, hence 48.
    Play({
        {"HexSkill", R"("HexDataID": 5, "CastableTargets": ["Tile"])", "at=4,4", "tiles.Ice+1",
         "Turn tile to:  | > Gain 1 MP at start of turn | > Lose 10 AP at start of turn"},
        {"HexSkill", R"("HexDataID": 3, "AoeRange": 1, "CastableTargets": ["Tile"])", "at=4,2",
         "tiles.Lava-1 tiles.Mountain+7", ""},
        {"HexLineSkill", R"("HexDataID": 3, "CastableTargets": ["Tile"])", "at=6,2", "tiles.Mountain+2",
         "Create Mountain path to target"},
        {"HexMapSkill", R"("PossibleHexes": [5], "CastableTargets": ["Self"])", "",
         "tiles.Ice+48 tiles.Lava-2 tiles.Mountain-2", "Turn all tiles to: Ice"},
        {"HexMapAPAllSkill", R"("APReduction": 30)", "foe.AP=20", "ally.AP-30 far.AP-30 foe.AP-20",
         "Randomize all tiles | Other characters lose 30 AP"},
    });
}

// A summon needs a free tile that can be stood on: the mountain at 0,5 and the foe's tile at 3,2
// yield nothing, while the lava at 0,0 takes a clone.
TEST_F(SkillCaseTest, SummonsKeepToTheirLimitAndToFreeTiles) {
    // Three wolves are asked for at once but the limit allows two. Clones have no limit, so there
    // it is the first clone, standing on 4,4, that stops the second cast. The resurrection changes
    // nothing because nobody has died.
    Play({
        {"SummoningSkill", R"("SummonEntity": "summon-wolf", "CastableTargets": ["Tile"])", "at=4,4 casts=2",
         "fighters+1", "Summon Wolf | Max Summons: 1"},
        {"SummoningSkill", R"("SummonEntity": "summon-wolf", "CastableTargets": ["Tile"])", "at=0,5", "", ""},
        {"SummonMultipleSkill",
         R"("SummonEntityPool": ["summon-wolf"], "DescEntityName": "a pack", "SummonCount": 3, "MaxSummons": 2)", "",
         "fighters+2", "Summon a pack | Max Summons: 2"},
        {"SummoningRandomSkill",
         R"("SummonEntityPool": ["summon-wolf"], "DescEntityName": "a beast", "CastableTargets": ["Tile"])",
         "at=4,4 casts=2", "fighters+1", "Summon a beast | Max Summons: 1"},
        {"SummoningRandomSkill", R"("SummonEntityPool": ["summon-wolf"], "CastableTargets": ["Tile"])", "at=3,2", "",
         ""},
        {"SummonConvertTilesSkill", R"("SummonEntity": "summon-wolf", "HexTypeId": 3, "ConvertLimit": 0)", "",
         "fighters+1 tiles.Mountain-1", "Summon Wolf | Max Summons: 1"},
        {"CloningSkill", R"("SummonEntity": "summon-shade", "CastableTargets": ["Tile"])", "at=4,4 casts=2",
         "fighters+1", "Summons a clone | Max Clones: Unrestricted"},
        {"CloningSkill", R"("SummonEntity": "summon-shade", "CastableTargets": ["Tile"])", "at=0,0", "fighters+1", ""},
        {"RessurectionSkill", R"("SummonEntity": "summon-wolf", "CastableTargets": ["Tile"])", "at=4,4", "",
         "Ressurects a random dead ally | Max Ressurections: Unrestricted"},
    });
}
