/*
 * Tests the casting of skills in a match: cost and cooldown, reach, teleports, summons, casts by
 * pets and the choices of an AI. SetUp begins a new match for each test, and most tests build a
 * skill with MakeSkill, cast it and compare either the list from ChangesOf or the tiles on which
 * the fighters stand. The tests lean on the starting places, with the foe on 3,2, the far foe on
 * 5,2 and the ally on 1,2. Tiles are altered with UpdateHex to block sight or to take away room.
 */
#include "board/state/HexMapState.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntityTemplate.h"
#include "entities/summons/SummonTracker.h"
#include "skills/SkillTest.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/pets/PetAbilityCastSkill.h"

#include <set>

namespace {

constexpr auto kOnTile = R"("CastableTargets": ["Tile"])";

class SkillLauncherTest : public SkillTest {
protected:
    void SetUp() override { BeginMatch(); }

    // Casts a newly made summoning skill as the hero and returns whoever then stands on the tile,
    // so the tile has to be free beforehand.
    Ref<IEntity> Summon(const std::string& fighter, const std::string& hexId) {
        Cast(MakeSkill("SummoningSkill", fmt::format(R"("SummonEntity": "{}", {})", fighter, kOnTile)), TileAt(hexId));
        return Tiles().GetEntityOnHex(hexId);
    }
};

TEST_F(SkillLauncherTest, APaidCastIsAnnouncedTwiceAndHoldsTheTurnMeanwhile) {
    const ScriptableSkill& skill = MakeSkill("DamageSkill", R"("Damage": 20, "APCost": 30, "Cooldown": 2)");
    std::vector<std::string> heard;
    // The listener notes the foe's HP at each call, which places the damage between the two: 100
    // at the first call and 80 at the second. The action is still held at the second call and
    // released only after it.
    Hero->GetLauncher()->OnLaunched.Subscribe(Hero.Get(), [&](const SkillLaunchData& cast) {
        heard.push_back(fmt::format("{} {} {} {}", cast.IsBefore, cast.TargetIds.at(0),
                                    Foe->GetHitpoints()->GetCurrent(),
                                    Match().HasActions(SyncedAction::AbilityLaunch)));
    });

    EXPECT_EQ(ChangesOf([&] { Cast(skill, Foe->Object()); }), "foe.HP-20 hero.AP-30");
    EXPECT_THAT(heard, testing::ElementsAre("true 1 100 true", "false 1 80 true"));
    EXPECT_FALSE(Match().HasActions(SyncedAction::AbilityLaunch));

    // A cooldown of 2 blocks the hero's next turn and is over on the one after that.
    PassUntilTurnOf(*Hero);
    EXPECT_TRUE(Hero->GetLauncher()->IsInCooldown(skill));
    PassUntilTurnOf(*Hero);
    EXPECT_FALSE(Hero->GetLauncher()->IsInCooldown(skill));
}

TEST_F(SkillLauncherTest, EveryCastPlaysTheAttack) {
    for (const char* fields :
         {R"("MainType": "Magical")", R"("CastableTargets": ["Self"])", R"("MainType": "Melee")"}) {
        SCOPED_TRACE(fields);
        const ScriptableSkill& skill = MakeSkill("StatusSkill", fields);
        // Another motion is set first, so that the Attack left by the previous cast cannot pass
        // for that of this one.
        Hero->GetFigure()->Play(FigureMotion::Talk);
        Cast(skill, skill.HasCastableTarget(TargetType::Self) ? Hero->Object() : Foe->Object());
        EXPECT_EQ(Hero->GetFigure()->LastMotion(), FigureMotion::Attack);
    }
}

TEST_F(SkillLauncherTest, AnEmptyListOfTargetsReachesWhatTheSkillIsCastOn) {
    const ScriptableSkill& skill =
        MakeSkill("DamageSkill", R"("Damage": 20, "AffectedTargets": [], "StatusTargets": [], "Statuses": ["Poison"])");
    // Empty lists are filled from CastableTargets, so both the damage and the status reach the
    // foe.
    EXPECT_EQ(skill.AffectedTargets, skill.CastableTargets);
    EXPECT_EQ(skill.StatusTargets, skill.CastableTargets);
    EXPECT_EQ(ChangesOf([&] { Cast(skill, Foe->Object()); }), "foe.HP-20 foe.Poison+1");
}

TEST_F(SkillLauncherTest, AFreeCastCostsNothingAndLeavesNoCooldown) {
    const ScriptableSkill& skill = MakeSkill("DamageSkill", R"("Damage": 20, "APCost": 30, "Cooldown": 2)");
    // The skill has a price and a cooldown, yet the only change is the damage. The free cast is
    // not remembered as the last launched skill either.
    EXPECT_EQ(ChangesOf([&] { Hero->GetLauncher()->FreeUseSkill(skill, Foe->Object()); }), "foe.HP-20");
    EXPECT_FALSE(Hero->GetLauncher()->IsInCooldown(skill));
    EXPECT_EQ(Hero->GetLauncher()->GetLastLaunchedSkill(), nullptr);
}

TEST_F(SkillLauncherTest, TheIdOfAnObjectTileIsNotTakenForTheFirstFighter) {
    // The hero's id is 0, so an object tile whose id was read as that of a fighter would bring the
    // hero into the list of those hit. The exact lists of changes below rule that out.
    ASSERT_EQ(Hero->GetId(), 0);
    Tiles().UpdateHex("4,2", 201);
    const ScriptableSkill& skill =
        MakeSkill("DamageSkill", R"("Damage": 20, "AoeRange": 1, "AffectedTargets": ["Enemy", "Object", "Tile"])");
    EXPECT_EQ(ChangesOf([&] { Cast(skill, TileAt("4,2")); }), "far.HP-20 foe.HP-20");

    Tiles().UpdateHex("2,3", 201);
    // The same holds for a burst around the hero launched through the pet launcher, with an object
    // tile in its area.
    const ScriptableSkill& burst = MakeSkill("DamageSkill", R"("Damage": 20, "AoeRange": 1, "CastableTargets": ["Self"],
        "AffectedTargets": ["Enemy", "Object", "Tile"])");
    EXPECT_EQ(ChangesOf([&] { Find<PetSkillLauncher>()->LaunchSkill(burst, *Hero); }), "foe.HP-20");
}

TEST_F(SkillLauncherTest, RangeAndCooldownArithmetic) {
    const ScriptableSkill& skill = MakeSkill("StatusSkill", R"("Range": 2.9, "Cooldown": 3, "PreCooldown": 1)");
    // The range is cut to a whole number, 2.9 to 2. A loss of 5 would take it below zero, but it
    // stops at 1, while a skill made with range 0 stays at 0.
    EXPECT_EQ(skill.GetRangeInt(*Hero), 2);
    Hero->GetStats()->TriggerEvent(Stat::Range, -5);
    EXPECT_EQ(skill.GetRangeInt(*Hero), 1);
    EXPECT_EQ(MakeSkill("StatusSkill", R"("Range": 0)").GetRangeInt(*Hero), 0);

    EXPECT_TRUE(skill.IsInCooldown(1, -1, true));
    EXPECT_FALSE(skill.IsInCooldown(1, -1, false));
    // Both results fit the cooldown less the difference of the two arguments: 3 - (1 + 1) = 1 and
    // 3 - (5 - 4) = 2.
    EXPECT_EQ(skill.GetCooldownLeft(1, -1), 1);
    EXPECT_EQ(skill.GetCooldownLeft(5, 4), 2);
}

TEST_F(SkillLauncherTest, ReachNeedsTheRightTargetRangeSightAndRoom) {
    const auto reaches = [&](const char* skillClass, const std::string& fields, const char* hexId) {
        // A fighter on the tile is aimed at in person; otherwise the tile itself is the target.
        const Ref<IEntity> fighter = Tiles().GetEntityOnHex(hexId);
        return Find<MatchSkillHelper>()->CanLaunchTo(MakeSkill(skillClass, fields),
                                                     fighter ? fighter->Object() : TileAt(hexId), *Hero);
    };
    EXPECT_TRUE(reaches("StatusSkill", R"("Range": 3)", "5,2"));
    EXPECT_FALSE(reaches("StatusSkill", R"("Range": 2)", "5,2"));
    // The skill is for enemies, so neither the ally on 1,2 nor the empty tile 4,4 will do.
    EXPECT_FALSE(reaches("StatusSkill", "", "1,2"));
    EXPECT_FALSE(reaches("StatusSkill", "", "4,4"));

    const std::string wall = fmt::format(R"("HexDataID": 3, {})", kOnTile);
    EXPECT_TRUE(reaches("HexSkill", wall, "4,2"));
    // The foe stands on 3,2, and neither a wall nor a teleport may go to a manned tile.
    EXPECT_FALSE(reaches("HexSkill", wall, "3,2"));
    EXPECT_FALSE(reaches("TeleportTargetSkill", kOnTile, "3,2"));
    EXPECT_FALSE(reaches("TeleportTargetSkill", kOnTile, "0,5"));

    // The wall goes up last, because it cuts off the sight of 5,2 that the first check needs. A
    // skill with UseFoW off ignores it.
    Tiles().UpdateHex("4,2", 3);
    EXPECT_FALSE(reaches("StatusSkill", "", "5,2"));
    EXPECT_TRUE(reaches("StatusSkill", R"("UseFoW": false)", "5,2"));
    EXPECT_EQ(Find<MatchSkillHelper>()->GetTargetHexToLaunch(MakeSkill("StatusSkill", ""), *Hero), &At("3,2"));
}

TEST_F(SkillLauncherTest, TeleportsLandOnFreeTilesForAsLongAsThereAreAny) {
    // This gives the teleport a single tile to choose, so the random landing place can be
    // foretold.
    Tiles().UpdateHex("7,0", 9);
    const ScriptableSkill& fling = MakeSkill("DamageTeleportSkill", R"("Damage": 1)");
    Cast(fling, Foe->Object());
    EXPECT_EQ(Foe->GetHexId(), "7,0");
    const ScriptableSkill& blink = MakeSkill("TeleportTargetSkill", kOnTile);
    Cast(blink, TileAt("4,4"));
    EXPECT_EQ(Hero->GetHexId(), "4,4");
    EXPECT_EQ(Readable(fling.GetWritableDetailsText()),
              "Deal 1 PHYSICAL damage | Teleport target to random (Void) tile");
    EXPECT_EQ(Readable(blink.GetWritableDetailsText()), "Teleport to target tile");

    const auto wallOffBut = [&](const char* spared) {
        for (const Hex* hex : Tiles().GetPassableHexes()) {
            if (hex->GetID() != spared)
                Tiles().UpdateHex(hex->GetID(), 3);
        }
    };
    // The fighters stand on 4,4, 7,0, 5,2 and 1,2, and 0,0 is the only tile left open.
    wallOffBut("0,0");
    const ScriptableSkill& scatter = MakeSkill("TeleportAllSkill", "");
    EXPECT_EQ(Readable(scatter.GetWritableDetailsText()), "Teleport all to random Tiles");
    Cast(scatter, Foe->Object());
    // The places are those from before with 4,4 exchanged for 0,0. A set drops duplicates, so two
    // fighters on one tile would leave fewer than four entries.
    EXPECT_THAT((std::set{Hero->GetHexId(), Foe->GetHexId(), Far->GetHexId(), Ally->GetHexId()}),
                testing::UnorderedElementsAre("0,0", "7,0", "5,2", "1,2"));
    wallOffBut("");
    const std::string foeStays = Foe->GetHexId();
    // With nowhere to go, the target keeps its place and the cast does no harm to its position.
    Cast(MakeSkill("TeleportRandomSkill", ""), Foe->Object());
    EXPECT_EQ(Foe->GetHexId(), foeStays);
}

TEST_F(SkillLauncherTest, ARandomTeleportOfBothNeverPutsThemOnOneTile) {
    const ScriptableSkill& skill = MakeSkill("TeleportRandomSkill", R"("TeleportBoth": true)");
    // The tiles are drawn at random, so one good cast proves little. Each round starts from where
    // the last one ended, and both fighters have to leave their tiles every time.
    for (int i = 0; i < 10; ++i) {
        const std::string heroWas = Hero->GetHexId();
        const std::string foeWas = Foe->GetHexId();
        Cast(skill, Foe->Object());
        EXPECT_NE(Hero->GetHexId(), heroWas);
        EXPECT_NE(Foe->GetHexId(), foeWas);
        EXPECT_NE(Hero->GetHexId(), Foe->GetHexId());
        EXPECT_TRUE(At(Hero->GetHexId()).IsManned && At(Foe->GetHexId()).IsManned);
    }
    EXPECT_EQ(Readable(skill.GetWritableDetailsText()), "Teleport caster & target to random tiles");
}

TEST_F(SkillLauncherTest, ACasterThatDiesOfItsCastTakesNoTile) {
    // With 1 HP left, the Bleed kills the caster as it uses the skill. The teleport must then not
    // go on to man 4,4 with a dead fighter.
    SetHP(*Far, 1);
    Far->GetStatuses()->Apply({StatusType::Bleed});
    Far->GetLauncher()->LaunchSkill(MakeSkill("TeleportTargetSkill", kOnTile), TileAt("4,4"));
    EXPECT_FALSE(Far->IsAlive());
    EXPECT_FALSE(At("4,4").IsManned);
}

TEST_F(SkillLauncherTest, TheOldestSummonMakesWayAndADispelDestroysOne) {
    const ScriptableSkill& call =
        MakeSkill("SummoningSkill", fmt::format(R"("SummonEntity": "summon-wolf", {})", kOnTile));
    Cast(call, TileAt("4,4"));
    Cast(call, TileAt("5,4"));
    // The second cast of the same skill removes the first wolf, although its tile was not needed.
    EXPECT_FALSE(Tiles().GetEntityOnHex("4,4"));
    const Ref<IEntity> wolf = Tiles().GetEntityOnHex("5,4");
    EXPECT_EQ(wolf->GetTeamID(), Hero->GetTeamID());

    Foe->GetLauncher()->LaunchSkill(MakeSkill("DispellDestroySummonSkill", R"("Stacks": 1)"), wolf->Object());
    EXPECT_FALSE(wolf->IsAlive());
}

TEST_F(SkillLauncherTest, ResurrectionBringsBackTheNamedFighterOneAtATime) {
    const ScriptableSkill& revive =
        MakeSkill("RessurectionSkill", fmt::format(R"("SummonEntity": "summon-wolf", {})", kOnTile));
    // The wolf has to be summoned and brought to 0 HP first, so that there is a fallen fighter to
    // bring back.
    SetHP(*Summon("summon-wolf", "4,4"), 0);
    // The foe stands on this tile, so nobody returns, and the fallen wolf is still there for the
    // next cast. The third cast brings no one either: the only one revived remains on 5,4.
    Cast(revive, TileAt("3,2"));
    Cast(revive, TileAt("5,4"));
    Cast(revive, TileAt("6,4"));
    const auto revived = Find<SummonTracker>()->GetAliveSummons(revive.ID, Hero->GetId());
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(revived[0]->GetTemplate().Id, "summon-wolf");
    EXPECT_EQ(revived[0]->GetHexId(), "5,4");
}

TEST_F(SkillLauncherTest, ACloneBearsItsCastersWoundsAndIsNotMadeOnline) {
    const ScriptableSkill& clone =
        MakeSkill("CloningSkill", fmt::format(R"("SummonEntity": "summon-shade", {})", kOnTile));
    // ServerLaunch on its own changes nothing; the clone appears only with the ordinary cast
    // below.
    EXPECT_EQ(ChangesOf([&] { clone.ServerLaunch({&Hero->Object(), &TileAt("4,4")}); }), "");
    Cast(clone, TileAt("4,4"));
    // The clone does not start at full health: 50 HP are missing from the outset.
    EXPECT_EQ(Tiles().GetEntityOnHex("4,4")->GetHitpoints()->GetLost(), 50);
}

TEST_F(SkillLauncherTest, SummonsCastTheTriggeredSkillWhereTheyStand) {
    // The id of the skill that the summon casts, as a number because "TriggeredSkill" takes an id.
    constexpr int kCleave = 6;
    Summon("summon-wolf", "6,2");
    const ScriptableSkill& command =
        MakeSkill("DamageSummonSourceSkill", fmt::format(R"("TriggeredSkill": {})", kCleave));
    // The command is aimed at the foe, but the blow falls on the far foe beside the wolf, on 5,2.
    // The pattern has to match the whole list, so the foe must be unhurt; the size of the blow is
    // left to the content.
    EXPECT_THAT(ChangesOf([&] { Cast(command, Foe->Object()); }), testing::MatchesRegex("far.HP-[0-9]+"));
}

TEST_F(SkillLauncherTest, APetCastsForFreeWithoutCriticalHitsOrPreCooldown) {
    const PetAbilityCastSkill ability(
        MakeSkill("DamageSkill", R"("Damage": 20, "APCost": 30, "CritChance": 1, "AoeRange": 1,
        "Cooldown": 2, "PreCooldown": 3, "CastableTargets": ["Self"], "AffectedTargets": ["Enemy"])"),
        CastSitutation::TurnStart);
    // The chance grows by 2% with each level, as the description below shows, so level 0 can never
    // cast and level 50 reaches 100%. Neither result depends on luck.
    EXPECT_FALSE(ability.TryLaunch(Hero.Get(), 0, -1));
    // The blow stays at 20 despite a critical chance of 1, no AP are spent, and a precooldown of 3
    // does not hold back a cast at turn 0.
    EXPECT_EQ(ChangesOf([&] { EXPECT_TRUE(ability.TryLaunch(Hero.Get(), 50, 0)); }), "foe.HP-20");
    // A second launch at the same turn is refused even though the chance is certain.
    EXPECT_FALSE(ability.TryLaunch(Hero.Get(), 50, 0));

    EXPECT_EQ(Readable(ability.GetDescription(1)), "Has 2%  4% chance to cast Test at the start of turn");
    EXPECT_EQ(ability.GetDescription(50), "Casts <color=orange>Test</color> at the start of turn");
}

TEST_F(SkillLauncherTest, AnAIWastesNoHealsDispelsOrLifeOfItsOwn) {
    const auto wouldCast = [&](const char* skillClass, const char* fields, IEntity& target) {
        return MakeSkill(skillClass, fields).CanAICastSkill({Hero.Get(), &target, Hero->GetHex(), target.GetHex()});
    };
    // The same heal is worth casting before the ally's HP is set to 75 and no longer worth it
    // after.
    EXPECT_TRUE(wouldCast("HealSkill", R"("HPIncrease": 1)", *Ally));
    SetHP(*Ally, 75);
    EXPECT_FALSE(wouldCast("HealSkill", R"("HPIncrease": 1)", *Ally));
    // No status has been applied to the foe in this match, so a dispel would be wasted on it.
    EXPECT_FALSE(wouldCast("DispellSkill", R"("Stacks": 1)", *Foe));
    EXPECT_FALSE(wouldCast("DamageAPSkill", R"("Damage": 50, "AP": 9, "CastableTargets": ["Self"])", *Hero));
    EXPECT_FALSE(wouldCast("HexSkill", R"("HexDataID": 4)", *Foe));

    const ScriptableSkill& boon = MakeSkill("StatusSkill", R"("CastableTargets": ["Self", "Ally"])");
    // The skill could also be cast on the hero, but with the ally as the one aimed at, only that
    // kind is returned.
    EXPECT_THAT(boon.GetAICastableTargets(*Hero, Ally.Get(), true), testing::ElementsAre(TargetType::Ally));
}

} // namespace
