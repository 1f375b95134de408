/*
 * Builds passive orbs from JSON, fires triggers at them by hand and compares the resulting changes
 * with the expected ones. Wear replaces the orb under test, Fire sends it one trigger with the
 * hero as the default host, and FireForCast wraps a skill launch into such a trigger. The match
 * goes on between the calls, so statuses, points and stats from earlier steps carry over within a
 * test. Since no equipment or turn drives the orbs, the order of the Fire calls is the whole story
 * that an orb sees.
 */
#include "entities/contracts/HpUpdate.h"
#include "entities/equipment/EntityEquipment.h"
#include "match/bounties/MatchTreasureGoblin.h"
#include "match/ores/MatchOres.h"
#include "skills/SkillTest.h"
#include "skills/passives/PassiveSkill.h"

namespace {

using enum PassiveTrigger;

class PassiveSkillsTest : public SkillTest {
protected:
    void SetUp() override { BeginMatch(); }

    void Wear(const std::string& orbClass, const std::string& fields) {
        // Doubled braces are literal ones for the formatter. The fields are pasted in as they are,
        // so they must be valid JSON members.
        constexpr auto kOrb = R"({{"Id": 1, "Name": "Test", "Rarity": "Rare", "Type": "Other", "Class": "{}", {}}})";
        m_Orb = ClassRegistry<PassiveSkill>::Read(ContentNode::Parse(fmt::format(kOrb, orbClass, fields), "orb"));
    }

    std::string Fire(PassiveUpdateData data) {
        // Only a missing host is filled in, so a test can let another fighter wear the orb.
        data.HostEntity = data.HostEntity ? data.HostEntity : Hero.Get();
        return ChangesOf([&] { m_Orb->TriggerPassive(data); });
    }

    std::string FireForCast(const ScriptableSkill& skill, std::vector<std::string> targetIds) {
        // The launch data lives on this stack frame and the trigger holds just a pointer to it, so
        // the orb must be done with it before Fire returns.
        const SkillLaunchData cast{.IsBefore = true, .Skill = &skill, .TargetIds = std::move(targetIds)};
        return Fire({.Trigger = OnMySkillLaunched, .SkillData = &cast});
    }

    std::string Description() const { return Readable(m_Orb->GetDescription()); }
    const PassiveSkill& Orb() const { return *m_Orb; }

private:
    std::unique_ptr<PassiveSkill> m_Orb;
};

TEST_F(PassiveSkillsTest, StatusOrbsAnswerOnlyTheirOwnTrigger) {
    Wear("PassiveStartStatus", R"("AddedStatusTypes": ["Burn", "Burn"])");
    // The wrong trigger must do nothing. The right one then lays one stack for each listed name,
    // so Burn named twice gives 2.
    EXPECT_EQ(Fire({OnMyTurnStarted}), "");
    EXPECT_EQ(Fire({OnFirstRoundLaunched}), "hero.Burn+2");
    EXPECT_THAT(Description(), testing::MatchesRegex(R"(Apply Burn \(2\) \(.*\) at start of match)"));

    Wear("PassiveStatus", R"("RemovedStatusTypes": ["Burn"])");
    // Takes one of the two Burn stacks left by the previous orb.
    EXPECT_EQ(Fire({OnMyTurnStarted}), "hero.Burn-1");
    EXPECT_EQ(Description(), "Remove Burn (1) at start of turn");

    Wear("PassiveSummonStatus", R"("AddedStatusTypes": ["Burn"])");
    // The status goes to the summoned fighter and not to the host.
    EXPECT_EQ(Fire({.Trigger = OnSummonSpawned, .SummonedEntity = Ally.Get()}), "ally.Burn+1");
}

TEST_F(PassiveSkillsTest, SkillOrbsReachTheFightersThatTheirSkillHits) {
    const SkillCatalog& skills = SkillCatalog::Instance();
    Wear("PassiveStatusSkillLaunch", R"("Skill": 2, "AddedStatusTypes": ["Burn"])");
    // Targets can be fighter ids or tile ids. For this skill only the fighters 1 and 2 count and
    // the tile is ignored; a launch of another skill is ignored altogether.
    EXPECT_EQ(FireForCast(skills.Get(2), {"1", "4,2", "2"}), "far.Burn+1 foe.Burn+1");
    EXPECT_EQ(FireForCast(skills.Get(74), {"1"}), "");

    constexpr int kAmbush = 17;
    Wear("PassiveStatusSkillLaunch", fmt::format(R"("Skill": {}, "AddedStatusTypes": ["Burn"])", kAmbush));
    // Here tile ids do count, and the foe standing on one of them gets the Burn.
    EXPECT_EQ(FireForCast(skills.Get(kAmbush), {"3,2", "4,2"}), "foe.Burn+1");

    Wear("PassiveRandomStatusSkillLaunch", R"("Skill": 2)");
    EXPECT_EQ(FireForCast(skills.Get(2), {"4,2"}), "");
    // The status is random, so only the fighter who receives it can be checked.
    EXPECT_THAT(FireForCast(skills.Get(2), {"2"}), testing::StartsWith("far."));

    Wear("PassiveStatusDouble", R"("DoubledStatus": "Poison")");
    // Doubling means adding as many stacks as the skill lists: two Poison bring two more, and Burn
    // brings none.
    EXPECT_EQ(FireForCast(MakeSkill("StatusSkill", R"("Statuses": ["Poison", "Burn", "Poison"])"), {"1", "4,2"}),
              "foe.Poison+2");
}

TEST_F(PassiveSkillsTest, RestIsRewardedUntilTheOrbKindSeesItsWearerSpend) {
    Wear("PassiveRefreshAP", R"("APRefresh": 40)");
    // The start of a turn clears the memory of spending, a launched skill sets it, and the end of
    // the turn pays only if it is still clear. Out of this order the checks below lose their
    // meaning.
    Fire({OnMyTurnStarted});
    Fire({OnMySkillLaunched});
    EXPECT_EQ(Fire({OnMyTurnEnded}), "");
    Fire({OnMyTurnStarted});
    EXPECT_EQ(Fire({OnMyTurnEnded}), "hero.AP+40");
    EXPECT_EQ(Description(), "Gain 40 AP if not spending any on turn.");

    // The orb kind remembers one spend for all who wear it, and forgets it when a host loads its orbs.
    Fire({OnMySkillLaunched, Ally.Get()});
    EXPECT_EQ(Fire({OnMyTurnEnded}), "");
    Fire({OnMySkillLaunched});
    // Clears the spend noted just before, so the reward comes without a new start of turn.
    Orb().RefreshData();
    EXPECT_EQ(Fire({OnMyTurnEnded}), "hero.AP+40");

    Wear("PassiveRefreshMP", R"("MPRefresh": 1)");
    Fire({OnMyTurnStarted});
    // For MP it is movement that counts as spending, not a skill.
    Fire({OnMyMoveStateChanged});
    EXPECT_EQ(Fire({OnMyTurnEnded}), "");
    Fire({OnMyTurnStarted});
    EXPECT_EQ(Fire({OnMyTurnEnded}), "hero.MP+1");
    EXPECT_EQ(Description(), "Gain 1 MP if not spending any on turn.");
}

TEST_F(PassiveSkillsTest, PointsAndLife) {
    Wear("PassiveUseSkillRefreshAP", R"("APRefresh": 5, "SkillType": "Dark")");
    // The trigger fired next carries no skill data, so the orb has to learn the type from this
    // real cast.
    Cast(MakeSkill("StatusSkill", R"("MainType": "Melee")"), Foe->Object());
    EXPECT_EQ(Fire({OnMySkillLaunched}), "");
    // A match on the SubType is enough; the main type need not be Dark.
    Cast(MakeSkill("StatusSkill", R"("SubType": "Dark")"), Foe->Object());
    EXPECT_EQ(Fire({OnMySkillLaunched}), "hero.AP+5");

    Wear("PassiveForEachStatusAP", R"("APPerStatus": 5)");
    Hero->GetStatuses()->Apply({StatusType::Burn, StatusType::Burn, StatusType::Poison});
    // Kinds are counted, not stacks: two Burn and one Poison are 2 * 5 = 10 AP.
    EXPECT_EQ(Fire({OnMyTurnStarted}), "hero.AP+10");

    Wear("PassiveLifesteal", R"("LifestealPercentage": 0.25)");
    // Lost HP are negative here. A quarter of 30 is 7.5, which is cut to 7.
    const HpUpdateData hit{.Difference = -30};
    EXPECT_EQ(Fire({.Trigger = OnDealtDamage, .HPUpdateData = &hit}), "hero.HP+7");
    EXPECT_EQ(Description(), "25% Lifesteal");
}

TEST_F(PassiveSkillsTest, ACreedNeedsEnoughSkillsOfItsType) {
    constexpr auto kCreed = R"("SkillType": "Melee", "SkillCount": {}, "StatIncrease": {{"Range": 1}})";
    // The hero has three Melee skills, so a demand for 4 gives nothing and a demand for 3 is just
    // met.
    Wear("PassiveSkillTypeStats", fmt::format(kCreed, 4));
    EXPECT_EQ(Fire({OnMatchStarted}), "");
    Wear("PassiveSkillTypeStats", fmt::format(kCreed, 3));
    EXPECT_THAT(Fire({OnMatchStarted}), testing::HasSubstr("hero.range+1"));
}

TEST_F(PassiveSkillsTest, EachOrbDescribesItsEffectInItsOwnWords) {
    // Empty lists give an empty description, and repeated statuses are merged with their count, so
    // Burn named twice reads as Burn (2).
    const std::tuple<const char*, const char*, const char*> orbs[] = {
        {"PassiveStatus", R"("AddedStatusTypes": [], "RemovedStatusTypes": [])", ""},
        {"PassiveSummonStatus", R"("RemovedStatusTypes": ["Burn", "Poison", "Burn"])",
         "Remove Burn (2), Poison (1) from summon"},
        {"PassiveStatusSkillLaunch", R"("Skill": 2, "TargetCaster": true, "RemovedStatusTypes": ["Root"])",
         "Punch: Remove Root (1) from self"},
        {"PassiveRandomStatusSkillLaunch", R"("Skill": 2)", "Punch: apply random status to target"},
        {"PassiveStatusDouble", R"("DoubledStatus": "Poison")", "Double the Poison stacks in skills"},
        {"PassiveUseSkillRefreshAP", R"("APRefresh": 5, "SkillType": "Dark")", "Gain 5AP when using a DARK skill"},
        {"PassiveForEachStatusAP", R"("APPerStatus": 5)", "At start of turn: For each status gain 5 AP"},
        {"PassiveSkillTypeStats", R"("SkillType": "Melee", "SkillCount": 3, "StatIncrease": {"Range": 1})",
         "Equip 3 MELEE skills: +1 RANGE"},
    };
    for (const auto& [orbClass, fields, words] : orbs) {
        Wear(orbClass, fields);
        EXPECT_EQ(Description(), words) << orbClass;
    }
}

TEST_F(PassiveSkillsTest, StatOrbsRaiseTheirHostOrItsSummons) {
    Wear("PassiveStatIncrease", R"("StatIncrease": {"HP": 20, "Range": 1})");
    // A raised maximum is a full one.
    EXPECT_EQ(Fire({OnMatchStarted}), "hero.HP+70 hero.range+1");
    EXPECT_EQ(Hero->GetHitpoints()->GetMax(), 120);
    EXPECT_EQ(Description(), "Stats: +1 RANGE +20 HP");

    Wear("PassiveSummonStats", R"("StatIncrease": {"Range": 2})");
    EXPECT_EQ(Fire({.Trigger = OnSummonSpawned, .SummonedEntity = Far.Get()}), "far.range+2");
    // Without a summoned fighter the orb does nothing and does not fall back on the host.
    EXPECT_EQ(Fire({OnSummonSpawned}), "");
    EXPECT_EQ(Description(), "Summons: +2 RANGE");
}

TEST_F(PassiveSkillsTest, ASetOrbCountsTheWornPiecesOfItsSet) {
    WearableItem piece;
    piece.TierSet = TierSet::Dodezi;
    WearableItem other;
    other.TierSet = TierSet::Vuzez;
    // With full health, a refill cannot slip into the changes expected below.
    SetHP(*Hero, 100);
    Wear("PassiveTierSetStatIncrease", R"("TierSet": "Dodezi", "TierStats": {"Range": 2})");
    EXPECT_EQ(Description(), "For each Dodezi piece: +2 RANGE");
    // Neither a missing equipment component nor an empty one may fail; both count as no pieces.
    EXPECT_EQ(Fire({OnMatchStarted}), "");
    EntityEquipment& equipment = Hero->Object().Add<EntityEquipment>();
    Step();
    EXPECT_EQ(Fire({OnMatchStarted}), "");
    equipment.EquipmentData = {WearableItemData(piece), WearableItemData(other), WearableItemData(piece),
                               WearableItemData(piece), WearableItemData(piece)};
    // Four of the five pieces belong to the set, so 4 * 2 = 8. Equal pieces count separately.
    EXPECT_EQ(Fire({OnMatchStarted}), "hero.range+8");
}

TEST_F(PassiveSkillsTest, MatchExtraOrbsWithoutTheirExtraDoNothing) {
    const std::pair<const char*, const char*> orbs[] = {
        {"PassiveOreDurability", R"("DurabilityIncrease": 2)"},
        {"PassiveOreRatio", R"("RatioIncreasePer": 0.25)"},
        {"PassivePetSkillChance", R"("IncreasePercentage": 0.05)"},
        {"PassiveTreasureGoblin", R"("Chance": 0.1)"},
    };
    std::vector<std::string> descriptions;
    for (const auto& [orbClass, fields] : orbs) {
        Wear(orbClass, fields);
        // Both triggers are tried on every orb, since the goblin orb answers the second and the
        // ore orb the first.
        EXPECT_EQ(Fire({OnMatchStarted}), "") << orbClass;
        EXPECT_EQ(Fire({OnBeforeGoblinSummoned}), "") << orbClass;
        descriptions.push_back(Description());
    }
    EXPECT_THAT(descriptions,
                testing::ElementsAre("Increase durability of Ore Tiles by 2", "Gain 25% more ores per hit",
                                     "Pet's skill cast chance increased by 5%",
                                     "Increases chance to find treasure goblin in Adventure by 10%"));

    // A new match with the extras in place shows that the same orbs do have an effect there.
    BeginMatch([](SceneBuilder& scene) {
        scene.Add<MatchOres>();
        scene.Add<MatchTreasureGoblin>();
    });
    // Taken before the orb fires, so the check does not depend on the default chance.
    const float chance = Find<MatchTreasureGoblin>()->Chance;
    Wear("PassiveOreRatio", R"("RatioIncreasePer": 0.25)");
    Fire({OnMatchStarted});
    Fire({OnMatchStarted});
    // Each firing adds its share to a base of 1: 1 + 0.25 + 0.25 = 1.5. Multiplying would give
    // 1.5625.
    EXPECT_FLOAT_EQ(Find<MatchOres>()->RatioIncreasePer, 1.5f);
    Wear("PassiveTreasureGoblin", R"("Chance": 0.1)");
    Fire({OnBeforeGoblinSummoned});
    EXPECT_FLOAT_EQ(Find<MatchTreasureGoblin>()->Chance, chance + 0.1f);
}

} // namespace
