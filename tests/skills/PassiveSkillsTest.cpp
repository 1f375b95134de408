#include "entities/contracts/HpUpdate.h"
#include "skills/SkillTest.h"
#include "skills/passives/PassiveSkill.h"

namespace {

using enum PassiveTrigger;

class PassiveSkillsTest : public SkillTest {
protected:
    void SetUp() override { BeginMatch(); }

    void Wear(const std::string& orbClass, const std::string& fields) {
        constexpr auto kOrb = R"({{"Id": 1, "Name": "Test", "Rarity": "Rare", "Type": "Other", "Class": "{}", {}}})";
        m_Orb = ClassRegistry<PassiveSkill>::Read(ContentNode::Parse(fmt::format(kOrb, orbClass, fields), "orb"));
    }

    std::string Fire(PassiveUpdateData data) {
        data.HostEntity = data.HostEntity ? data.HostEntity : Hero.Get();
        return ChangesOf([&] { m_Orb->TriggerPassive(data); });
    }

    std::string FireForCast(const ScriptableSkill& skill, std::vector<std::string> targetIds) {
        const SkillLaunchData cast{.IsBefore = true, .Skill = &skill, .TargetIds = std::move(targetIds)};
        return Fire({.Trigger = OnMySkillLaunched, .SkillData = &cast});
    }

    std::string Description() const { return Readable(m_Orb->GetDescription()); }

private:
    std::unique_ptr<PassiveSkill> m_Orb;
};

TEST_F(PassiveSkillsTest, StatusOrbsAnswerOnlyTheirOwnTrigger) {
    Wear("PassiveStartStatus", R"("AddedStatusTypes": ["Burn", "Burn"])");
    EXPECT_EQ(Fire({OnMyTurnStarted}), "");
    EXPECT_EQ(Fire({OnFirstRoundLaunched}), "hero.Burn+2");
    EXPECT_THAT(Description(), testing::MatchesRegex(R"(Apply Burn \(2\) \(.*\) at start of match)"));

    Wear("PassiveStatus", R"("RemovedStatusTypes": ["Burn"])");
    EXPECT_EQ(Fire({OnMyTurnStarted}), "hero.Burn-1");
    EXPECT_EQ(Description(), "Remove Burn (1) at start of turn");

    Wear("PassiveSummonStatus", R"("AddedStatusTypes": ["Burn"])");
    EXPECT_EQ(Fire({.Trigger = OnSummonSpawned, .SummonedEntity = Ally.Get()}), "ally.Burn+1");
}

TEST_F(PassiveSkillsTest, SkillOrbsReachTheFightersThatTheirSkillHits) {
    const SkillCatalog& skills = SkillCatalog::Instance();
    Wear("PassiveStatusSkillLaunch", R"("Skill": 2, "AddedStatusTypes": ["Burn"])");
    EXPECT_EQ(FireForCast(skills.Get(2), {"1", "4,2", "2"}), "far.Burn+1 foe.Burn+1");
    EXPECT_EQ(FireForCast(skills.Get(74), {"1"}), "");

    constexpr int kAmbush = 17;
    Wear("PassiveStatusSkillLaunch", fmt::format(R"("Skill": {}, "AddedStatusTypes": ["Burn"])", kAmbush));
    EXPECT_EQ(FireForCast(skills.Get(kAmbush), {"3,2", "4,2"}), "foe.Burn+1");

    Wear("PassiveRandomStatusSkillLaunch", R"("Skill": 2)");
    EXPECT_EQ(FireForCast(skills.Get(2), {"4,2"}), "");
    EXPECT_THAT(FireForCast(skills.Get(2), {"2"}), testing::StartsWith("far."));

    Wear("PassiveStatusDouble", R"("DoubledStatus": "Poison")");
    EXPECT_EQ(FireForCast(MakeSkill("StatusSkill", R"("Statuses": ["Poison", "Burn", "Poison"])"), {"1", "4,2"}),
              "foe.Poison+2");
}

TEST_F(PassiveSkillsTest, RestIsRewardedForEachHostByItself) {
    Wear("PassiveRefreshAP", R"("APRefresh": 40)");
    Fire({OnMyTurnStarted});
    Fire({OnMySkillLaunched});
    Fire({OnMyTurnStarted, Ally.Get()});
    EXPECT_EQ(Fire({OnMyTurnEnded}), "");
    EXPECT_EQ(Fire({OnMyTurnEnded, Ally.Get()}), "ally.AP+40");
    Fire({OnMyTurnStarted});
    EXPECT_EQ(Fire({OnMyTurnEnded}), "hero.AP+40");
    EXPECT_EQ(Description(), "Gain 40 AP if not spending any on turn.");
}

TEST_F(PassiveSkillsTest, PointsAndLife) {
    Wear("PassiveUseSkillRefreshAP", R"("APRefresh": 5, "SkillType": "Dark")");
    Cast(MakeSkill("StatusSkill", R"("MainType": "Melee")"), Foe->Object());
    EXPECT_EQ(Fire({OnMySkillLaunched}), "");
    Cast(MakeSkill("StatusSkill", R"("SubType": "Dark")"), Foe->Object());
    EXPECT_EQ(Fire({OnMySkillLaunched}), "hero.AP+5");

    Wear("PassiveForEachStatusAP", R"("APPerStatus": 5)");
    Hero->GetStatuses()->Apply({StatusType::Burn, StatusType::Burn, StatusType::Poison});
    EXPECT_EQ(Fire({OnMyTurnStarted}), "hero.AP+10");

    Wear("PassiveLifesteal", R"("LifestealPercentage": 0.25)");
    const HpUpdateData hit{.Difference = -30};
    EXPECT_EQ(Fire({.Trigger = OnDealtDamage, .HPUpdateData = &hit}), "hero.HP+7");
    EXPECT_EQ(Description(), "25% Lifesteal");
}

TEST_F(PassiveSkillsTest, ACreedNeedsEnoughSkillsOfItsType) {
    constexpr auto kCreed = R"("SkillType": "Melee", "SkillCount": {}, "StatIncrease": {{"Range": 1}})";
    Wear("PassiveSkillTypeStats", fmt::format(kCreed, 4));
    EXPECT_EQ(Fire({OnMatchStarted}), "");
    Wear("PassiveSkillTypeStats", fmt::format(kCreed, 3));
    EXPECT_THAT(Fire({OnMatchStarted}), testing::HasSubstr("hero.range+1"));
}

} // namespace
