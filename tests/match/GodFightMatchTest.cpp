/*
 * Plays a god fight through its rounds and checks the choices it offers, its restart, its status
 * events and its payout. SetUp logs in, launches the first fight on the list and waits for the
 * match, so a test begins inside a running fight. From there a test drives the match through the
 * objects that Find returns, steps time until an effect is due, and reads the result from the
 * match, the card table or the rewards.
 */
#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/statuses/StatusData.h"
#include "hud/menu/MatchExitUI.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "match/finish/MatchFinish.h"
#include "modes/gods/GodFights.h"
#include "rewards/currency/Tickets.h"
#include "support/ModeMatchTest.h"

namespace {

class GodFightMatchTest : public ModeMatchTest {
protected:
    void SetUp() override {
        LogInVeteran();
        Find<GodFights>()->Launch(GodFights::GetFights().front());
        AwaitNextMatch();
    }

    static GodFightMatchEvent MakeEvent(const char* json) {
        return GodFightMatchEvent(ContentNode::Parse(json, "event"));
    }
};

TEST_F(GodFightMatchTest, HoldsEveryEvenRoundForAChoiceEvenInAutoPlay) {
    Find<MatchAutoPlay>()->RefreshAutoPlayClick();
    int stacksChanged = 0;
    // A chosen event may land on the hero or on the god, so every living fighter is watched.
    for (const Ref<IEntity>& entity : Match().GetAliveEntities())
        entity->GetStatuses()->OnStackAdded.Subscribe(this, [&] { ++stacksChanged; });
    for (const int round : {2, 4}) {
        AwaitCards();
        WaitSeconds(10);
        EXPECT_EQ(Match().Round(), round);
        // Full action points after ten seconds show that auto-play spent nothing while the cards
        // were open.
        EXPECT_EQ(Hero().GetCurrentAP(), Hero().GetMaxAP());
        EXPECT_EQ(Find<ChoiceUI>()->GetOpenCount(), 3);
        // Reset just before the pick, so that stacks added in the fighting before it do not count.
        stacksChanged = 0;
        Find<ChoiceUI>()->Pick(0);
        ASSERT_TRUE(StepUntil([] { return !Match().HasActions(SyncedAction::Intermission); }));
        EXPECT_GT(stacksChanged, 0);
        EXPECT_EQ(Match().PlayState(), MatchPlayState::Spectator) << "auto-play is still in control";
    }
}

TEST_F(GodFightMatchTest, TheChosenEventStandsOutForAMomentBeforeTheFightGoesOn) {
    Match().SetNextTurn();
    AwaitCards();
    Find<ChoiceUI>()->Pick(0);
    // The hold must still stand after 0.75 seconds and be gone after 0.85.
    WaitSeconds(0.75f);
    EXPECT_TRUE(Match().HasActions(SyncedAction::Intermission));
    WaitSeconds(0.1f);
    EXPECT_FALSE(Match().HasActions(SyncedAction::Intermission));
}

TEST_F(GodFightMatchTest, TheMatchMenusRestartLeavesTheFightAndTakesNoTickets) {
    const int tickets = Find<Tickets>()->CurrentTickets;
    MatchExitUI& menu = *Find<MatchExitUI>();
    menu.OpenExitConfirmPanelClick(true);
    menu.ConfirmRestartClick();
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    EXPECT_EQ(Find<Tickets>()->CurrentTickets, tickets);
}

TEST_F(GodFightMatchTest, AddsAndRemovesTheStacksOfAnEventOnItsTarget) {
    const IEntityStatuses& god = *Enemies().front()->GetStatuses();
    MakeEvent(R"({"Name": "A", "Added": ["Poison", "Poison", "Poison"], "IsTargetGod": true})").Trigger(Match());
    MakeEvent(R"({"Name": "B", "Removed": ["Poison", "Poison"], "IsTargetGod": true})").Trigger(Match());
    MakeEvent(R"({"Name": "C", "Added": ["Luck"]})").Trigger(Match());
    // The god keeps 3 - 2 = 1 stack of Poison. Poison is also its one status, because event C
    // leaves out IsTargetGod and so gives Luck to the hero.
    ASSERT_EQ(god.GetStatusesData().size(), 1);
    EXPECT_EQ(god.GetStatusData(StatusType::Poison)->GetStacks(), 1);
    EXPECT_TRUE(Hero().GetStatuses()->IsActive(StatusType::Luck));
}

TEST_F(GodFightMatchTest, ClearsTheTableWhenTheFightEndsDuringAChoice) {
    Match().SetNextTurn();
    AwaitCards();
    Match().Surrender();
    EXPECT_FALSE(AwaitVerdict());
    EXPECT_FALSE(HasCards());
    EXPECT_TRUE(Find<MatchFinish>()->MatchRewards.empty());
    ExpectExperienceGained(0);
}

TEST_F(GodFightMatchTest, PaysAHeroWhoFallsWithTheGod) {
    // Hero and god die together, which this mode counts as a win worth 250 experience.
    KillEverybody();
    EXPECT_TRUE(AwaitVerdict());
    EXPECT_FALSE(Find<MatchFinish>()->MatchRewards.empty());
    ExpectExperienceGained(250);
}

} // namespace
