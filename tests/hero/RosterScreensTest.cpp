/*
 * Plays the pets and companions tabs of the hero menu as a player would, by scripts of taps and
 * awaited texts, and then compares the managers with what the screens showed. The scripts run in
 * order, and an "until" line holds back the next tap until the screen has caught up.
 */
#include "foundation/popups/ProcessPanelUI.h"
#include "hero/companions/CompanionsData.h"
#include "hero/pets/Pets.h"
#include "session/gateway/BackendAPI.h"
#include "support/HeroMenuTest.h"

namespace {

using testing::ElementsAre;
using RosterScreensTest = HeroMenuTest;

TEST_F(RosterScreensTest, APetIsSelectedAndRaisedUntilItsShardsRunOut) {
    OpenTab("petsTab");
    // The pet starts at generation 3, so two confirmed upgrades reach 4 and 5. The third is
    // confirmed as well but meets "Not enough shards", which leaves the generation at 5.
    Drive(R"(tap pet1
             tap select
             until "Abandon"
             tap levelUp
             until "Level up Ember Fox to generation 4"
             until "+3"
             tap confirmLevelUp
             until "4. Generation"
             tap levelUp
             tap confirmLevelUp
             until "5. Generation"
             tap levelUp
             tap confirmLevelUp
             until "Not enough shards"
             tap cancelLevelUp
             tap rosterSkill0
             until "Ember Nip")");
    EXPECT_EQ(Find<Pets>()->GetSelectedPetId(), 1);
    EXPECT_EQ(Find<Pets>()->SelectedPet()->Generation, 5);
}

TEST_F(RosterScreensTest, WithNothingOwnedThereIsNothingToSelect) {
    OpenTab("petsTab", nlohmann::json::parse(R"({"Inventory": [], "ReadOnlyData": {"pets": null}})"));
    Drive("tap dialogContinue\ntap pet14");
    EXPECT_FALSE(Sees("select"));
    Drive("tap companionsTab\nuntil \"None found.\"");
    EXPECT_FALSE(Sees("select"));
}

TEST_F(RosterScreensTest, AThirdCompanionTakesThePlaceOfTheOneThatThePlayerPicks) {
    OpenTab("companionsTab", {{"Currencies", {{"SC", 5000}}}});
    // With two along, selecting companion 10 asks who makes way. Tapping abandon0 drops the first
    // of the pair, so 7 moves up and 10 follows it. The 5000 gold pays for level 2 but not for the
    // next.
    Drive(R"script(tap companion7
                   tap select
                   until "Companions (2/2)"
                   tap companion10
                   tap select
                   tap abandon0
                   tap levelUp
                   tap "Yes"
                   until "2. Level"
                   tap levelUp
                   tap "Yes"
                   until "Not enough gold")script");
    EXPECT_THAT(Find<CompanionsData>()->GetSelectedCompanionIds(), ElementsAre(7, 10));
    EXPECT_EQ(Find<CompanionsData>()->GetCompanionData("companion_10")->Level, 2);
}

TEST_F(RosterScreensTest, ARefusedSessionEndsTheWaitForALevelUp) {
    OpenTab("companionsTab");
    // The session ends before the request is made, so the wait panel is still up a second later.
    // The assertion on it matters: without a panel on show, its absence after the refusal would
    // prove nothing.
    Find<BackendAPI>()->EndSession();
    Drive("tap levelUp\ntap \"Yes\"\nwait 1");
    ASSERT_TRUE(Find<ProcessPanelUI>()->IsActive());
    Find<BackendAPI>()->OnSessionRefused.Raise();
    EXPECT_FALSE(Find<ProcessPanelUI>()->IsActive());
}

} // namespace
