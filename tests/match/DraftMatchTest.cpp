/*
 * Plays draft runs wave by wave and checks the cards offered, the skills they leave the hero with,
 * the pauses between waves and who wins when both sides fall. Enter launches a run and takes the
 * opening cards, and AdvanceTo clears waves and takes the cards that follow, so that a test
 * resumes on the hero's turn. Both add to the same count of picks, from which the expected number
 * of skills is worked out. The last test draws cards straight from the handler, without a match.
 */
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/player/PlayerEntity.h"
#include "entities/stats/ObscuredStats.h"
#include "match/draft/DraftModeMatchManager.h"
#include "match/finish/MatchFinish.h"
#include "modes/draft/DraftMode.h"
#include "modes/draft/MatchDraftHandler.h"
#include "modes/draft/MatchDraftUI.h"
#include "support/ModeMatchTest.h"

#include <set>

namespace {

class DraftMatchTest : public ModeMatchTest {
protected:
    void SetUp() override { LogInVeteran(); }

    // The extra hit points keep the hero standing through many waves. The count is reset before
    // the opening cards are taken, so it includes them and starts afresh when a test enters twice.
    void Enter() {
        Find<DraftMode>()->Launch();
        AwaitNextMatch();
        ObscuredStats toughness;
        toughness.MaxHP = 100000;
        Hero().GetStats()->AddStats(toughness);
        m_Picks = 0;
        TakeCardsUntilMyTurn();
    }

    // The condition does work as it is polled: whenever cards are up, it takes the first and
    // counts it. It holds once it is the hero's turn, nothing is pending and the match is free, so
    // a test can act at once. A failed ASSERT here leaves this helper, not the test that called
    // it.
    void TakeCardsUntilMyTurn() {
        ASSERT_TRUE(StepUntil([this] {
            if (HasCards()) {
                Find<ChoiceUI>()->Pick(0);
                ++m_Picks;
            }
            return Match().IsTurnOf(Hero().GetId()) && !Match().IsTurnChanging() && Match().AreActionsEmpty() &&
                   Match().PlayState() == MatchPlayState::Free;
        }));
    }

    // Clears one wave at a time and waits for each number in turn. From wave 1, AdvanceTo(5) kills
    // four waves and leaves the fifth alive; for the current wave it does nothing.
    void AdvanceTo(int wave) {
        for (int next = Wave() + 1; next <= wave; ++next) {
            KillEnemies();
            ASSERT_TRUE(StepUntil([=] { return Wave() == next; }));
            TakeCardsUntilMyTurn();
        }
    }

    static int Wave() { return Find<DraftModeMatchManager>()->CurrentWave(); }

    int m_Picks = 0;
};

TEST_F(DraftMatchTest, GrowsTheHeroToSevenSkillsThenSwapsThemUntilTheLastWave) {
    Enter();
    for (int wave = 1; wave <= DraftMode::MaxWave; ++wave) {
        AdvanceTo(wave);
        // Two opening picks and one more on each even wave: 2 in wave 1, 3 in waves 2 and 3, 7 in
        // wave 10. The eighth, in wave 12, swaps a skill, so the hero still has 7, and wave 20
        // ends with 12 picks.
        EXPECT_EQ(m_Picks, 2 + wave / 2) << wave;
        EXPECT_EQ(std::ssize(Hero().GetSkills()), std::min(m_Picks, 7)) << wave;
        EXPECT_EQ(Match().PlayState(), MatchPlayState::Free);
    }
    KillEnemies();
    EXPECT_TRUE(AwaitVerdict());
    EXPECT_TRUE(HasBoasted("Rowan beat 20 draft waves"));
    ExpectExperienceGained(500);
}

TEST_F(DraftMatchTest, ThePanelTellsEachPickAndEachDraftsEndAndASwapPutsTheNewSkillLast) {
    Enter();
    std::vector<std::string> told;
    SkillDraftChoice swapped;
    // Subscribed after Enter, so the two opening picks are not told.
    const Ref<MatchDraftUI> panel = Find<MatchDraftUI>();
    panel->OnDrafted.Subscribe(this, [&](const ScriptableSkill*) { told.push_back("drafted"); });
    panel->OnReplaced.Subscribe(this, [&](const SkillDraftChoice& choice) {
        told.push_back("replaced");
        swapped = choice;
    });
    panel->OnDraftFinished.Subscribe(this, [&] { told.push_back("finished"); });
    AdvanceTo(12);

    std::vector<std::string> expected;
    // Five drafts, in waves 2 to 10, fill the hero's seven slots; the draft of wave 12 is the
    // first swap.
    for (int wave = 2; wave <= 10; wave += 2)
        expected.insert(expected.end(), {"drafted", "finished"});
    expected.insert(expected.end(), {"replaced", "finished"});
    EXPECT_EQ(told, expected);
    const auto& skills = Find<PlayerEntityDraft>()->Skills;
    EXPECT_EQ(skills.size(), 7);
    EXPECT_EQ(skills.back(), swapped.NewSkill);
    EXPECT_EQ(std::ranges::count(skills, swapped.OldSkill), 0);
}

TEST_F(DraftMatchTest, IsLostByAHeroWhoFallsWithAWaveOrBetweenTwo) {
    Enter();
    AdvanceTo(5);
    KillEverybody();
    EXPECT_FALSE(AwaitVerdict());
    EXPECT_FALSE(Find<MatchFinish>()->MatchRewards.empty());
    EXPECT_TRUE(HasBoasted("Rowan beat 5 draft waves"));
    ExpectExperienceGained(150);

    Enter();
    KillEnemies();
    ASSERT_TRUE(StepUntil([] { return Wave() == 2; }));
    // Falls as soon as the count reaches 2, without waiting for the hero's turn.
    Kill(Hero());
    EXPECT_FALSE(AwaitVerdict());
}

TEST_F(DraftMatchTest, AHeroWhoFallsWithTheWavesLastEnemyHasWonTheRunThere) {
    Enter();
    AdvanceTo(3);
    const MatchState::Entities enemies = Enemies();
    // What the last enemy's fall sets off takes the hero along before that fall is counted.
    enemies.back()->GetHitpoints()->OnWeDied.Subscribe(Find<DraftModeMatchManager>().Get(), [] { Kill(Hero()); });
    KillEnemies();
    // Unlike the fall in wave 5 above, this one is a win, and the count stays at 3 because no
    // further wave comes in.
    EXPECT_TRUE(AwaitVerdict());
    EXPECT_EQ(Wave(), 3);
}

TEST_F(DraftMatchTest, TheWaveCountsUpOnlyAsItsEnemiesComeIn) {
    Enter();
    KillEnemies();
    ASSERT_TRUE(StepUntil([] { return Match().HasActions(SyncedAction::Intermission); }));
    WaitSeconds(1.4f);
    EXPECT_EQ(Wave(), 1);
    EXPECT_TRUE(Enemies().empty());
    ASSERT_TRUE(StepUntil([] { return Wave() == 2; }));
    EXPECT_FALSE(Enemies().empty());
}

TEST_F(DraftMatchTest, AnOddWaveHoldsThePlayerAsLongAsADraftButOffersNoCards) {
    Enter();
    AdvanceTo(2);
    const int picks = m_Picks;
    const int round = Match().Round();
    KillEnemies();
    // The wave's first round holds the match: no cards, only the pause before the player can act.
    ASSERT_TRUE(StepUntil([=] { return Wave() == 3 && Match().Round() > round; }));
    // Stops a tenth of a second short of the lead-in, when the player must still be held. The 0.2
    // seconds allowed below then reach a tenth past it, which pins the length of the pause from
    // both sides.
    WaitSeconds(ChoiceUI::kLeadInSeconds - 0.1f);
    EXPECT_EQ(Match().PlayState(), MatchPlayState::Spectator);
    EXPECT_FALSE(HasCards());
    EXPECT_TRUE(StepUntil([] { return !Match().HasActions(SyncedAction::Intermission); }, 0.2f));
    TakeCardsUntilMyTurn();
    EXPECT_EQ(m_Picks, picks);
}

TEST_F(DraftMatchTest, OffersNoSkillTwiceAndNoPickWithoutCards) {
    std::set<const ScriptableSkill*> offered;
    size_t cards = 0;
    // Asks for far more drafts than there are skills, so the pool runs dry: fewer than 200 come
    // back, and none of them is empty.
    const std::vector<SkillDraftEntry> entries = MatchDraftHandler::DraftSkills(200, {});
    for (const SkillDraftEntry& entry : entries) {
        EXPECT_FALSE(entry.empty());
        cards += entry.size();
        std::ranges::transform(entry, std::inserter(offered, offered.end()), &SkillDraftChoice::NewSkill);
    }
    EXPECT_LT(entries.size(), 200);
    // The set drops duplicates, so equal counts mean that no skill was offered twice.
    EXPECT_EQ(offered.size(), cards);

    // A hero who holds all but one of them.
    const std::vector<SkillDraftEntry> swap =
        MatchDraftHandler::DraftSkills(1, {std::next(offered.begin()), offered.end()});
    // The one skill left out is the first of the set, so it must be the single card offered,
    // paired with a held skill to give up.
    ASSERT_EQ(swap.size(), 1);
    ASSERT_EQ(swap[0].size(), 1);
    EXPECT_EQ(swap[0][0].NewSkill, *offered.begin());
    EXPECT_NE(swap[0][0].OldSkill, nullptr);
}

} // namespace
