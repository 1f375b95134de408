/*
 * Plays real boards to check what damage and rounds cost in stars, and drives the star panel to
 * check its hold on input. The first test sets the launched stage, builds a fresh board for each
 * case, hurts the hero, passes rounds and asks for the stars. The second opens the panel during a
 * battle and follows the input lock, which belongs to whoever took it.
 */
#include "modes/adventure/AdventureStars.h"

#include "entities/contracts/IEntityHitpoints.h"
#include "foundation/input/InputState.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureStarsUI.h"
#include "skills/SkillEnums.h"
#include "support/BattleTest.h"
#include "support/BoardTest.h"
#include "support/SessionTest.h"

using AdventureStarsTest = WithSession<BoardTest>;
using AdventureStarsPanelTest = BattleScreenTest;

TEST_F(AdventureStarsTest, EachCapThatIsPassedCostsAStar) {
    LogIn([](SceneObject& root) { root.Add<Adventure>(); });
    constexpr int kBonusStage = 96;
    // On stage 0, 64 damage in 6 rounds still gives 3 stars; a 65th point or a 7th round costs one
    // each, so both together leave 1.
    const struct {
        int Stage, Damage, Rounds, Stars;
    } cases[] = {{0, 64, 6, 3}, {0, 65, 6, 2}, {0, 64, 7, 2}, {0, 65, 7, 1}, {kBonusStage, 44, 5, 2}};

    for (const auto& [stage, damage, rounds, stars] : cases) {
        Find<Adventure>()->SetLaunchedStage(stage);
        LoadBoard({}, [](SceneBuilder& scene) { scene.Add<AdventureStars>(); });
        IEntity& hero = PlaceHero("0,0");
        PlaceDummy("7,5", 95);
        PlaceDummy("0,5", 500, 0);
        StartMatch();

        // Healing takes nothing back.
        hero.GetHitpoints()->IncreaseHP(-damage, DamageType::Neutral);
        Settle();
        hero.GetHitpoints()->IncreaseHP(damage, DamageType::Neutral);
        // The match starts in round 1, so 6 rounds take five passes.
        for (int round = 1; round < rounds; ++round)
            PassUntilTurnOf(hero);
        EXPECT_EQ(Find<AdventureStars>()->GetStarsToGive(), stars) << damage << " damage in " << rounds << " rounds";

        // In the first case this brings the damage to 94, past the cap of 64, yet the 3 stars
        // stand.
        hero.GetHitpoints()->IncreaseHP(-30, DamageType::Neutral);
        Settle();
        EXPECT_EQ(Find<AdventureStars>()->GetStarsToGive(), stars) << "once settled";
    }
}

TEST_F(AdventureStarsPanelTest, TheBackKeyIsTheBattlesMenusAndThePanelFreesOnlyItsOwnLock) {
    LogInWithAllManagers(VeteranAccount());
    EnterStage(4);
    AwaitMyTurn();
    Drive("tap matchMore\ntap starsButton\nuntil \"Defeat all enemies\"");
    EXPECT_TRUE(InputState::IsLocked());
    Drive("back\nuntil leaveMatch\ntap resumeMatch\nuntil gone leaveMatch");
    EXPECT_TRUE(InputState::IsLocked()) << "the panel is still open";
    Drive("tap close\nwait 1");
    EXPECT_FALSE(Sees("\"Defeat all enemies\""));
    EXPECT_FALSE(InputState::IsLocked());

    const Tracked otherHolder;
    // With a second holder, closing the panel may release only the panel's own lock, so input
    // stays locked.
    InputState::LockInput(&otherHolder, true);
    Find<AdventureStarsUI>()->OpenCompletionInfoClick(false);
    EXPECT_TRUE(InputState::IsLocked());
}
