/*
 * Checks how the match referee passes turns, counts rounds, keeps its list of the living and
 * decides the end. RefereeTest sets up four fighters and records four match events as text in
 * m_Events, so most tests act, let time pass and compare the whole sequence. PassTo brings a test
 * to the turn it needs and empties that record. DrawTest builds its own board, because the rule it
 * varies belongs to the scene.
 */
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "match/referee/SingleplayerMatchState.h"
#include "support/BoardTest.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace {

/// Three of the player's own, on whose turns the match waits, and an enemy that comes last.
class RefereeTest : public BoardTest, public Tracked {
protected:
    void SetUp() override {
        LoadBoard();
        // Ids follow the order of placement: the heroes are 0, 1 and 2 and the dummy is 3. The
        // tests name fighters by these numbers, so a change of order here breaks them.
        for (const char* hex : {"0,0", "1,0", "2,0"})
            PlaceHero(hex);
        PlaceDummy("7,5");
        StartMatch();
        // Subscribed after the start, so the opening turn of fighter 0 is not in the record.
        Match().OnBeforeTurnEnds.Subscribe(this, Note("ends"));
        Match().OnRoundChanged.Subscribe(this, Note("round"));
        Match().OnTurnChanged.Subscribe(this, Note("turn"));
        Match().OnMatchEnded.Subscribe(this, Note("won"));
    }

    // Makes a handler that writes its label and the number of the event, as in "turn 3". The end
    // of a match carries a bool, which arrives as 1 or 0, so "won 0" is a loss.
    std::function<void(int)> Note(std::string what) {
        return [this, what](int number) { m_Events.push_back(fmt::format("{} {}", what, number)); };
    }

    static void Kill(int id) { Match().GetEntity(id)->GetHitpoints()->IncreaseHP(-1000, DamageType::Neutral); }

    // Hands turns over until that fighter has its turn, then forgets the events of the way there.
    // The fighter must still get a turn, or the loop does not end. If it is on turn already, just
    // the record is emptied.
    void PassTo(int id) {
        while (!Match().IsTurnOf(id)) {
            Match().SetNextTurn();
            Settle();
        }
        m_Events.clear();
    }

    std::vector<std::string> m_Events;
};

TEST_F(RefereeTest, NewcomersActRightAfterTheFighterOnTurn) {
    PassTo(1);
    PlaceHero("3,0");
    PlaceHero("4,0");
    // Both are put directly behind fighter 1, so the later one, 5, stands before 4.
    EXPECT_THAT(Match().AliveEntityIds(), ElementsAre(0, 1, 5, 4, 2, 3));
    EXPECT_FALSE(Match().HasTurnRemaining(0));
    EXPECT_TRUE(Match().HasTurnRemaining(1));
    EXPECT_TRUE(Match().HasTurnRemaining(4));

    const Log::Recorder log;
    Kill(2);
    // The living are now 0, 1, 5, 4, 3, so id 5 is at index 2. The dead id 2 yields NOT_SET and a
    // line in the log.
    EXPECT_EQ(Match().GetAliveEntityIndex(5), 2);
    EXPECT_EQ(Match().GetAliveEntityIndex(2), MatchState::NOT_SET);
    EXPECT_FALSE(Match().HasTurnRemaining(2));
    EXPECT_THAT(log.Lines(), testing::Contains("[MatchState] Couldn't get index for entity: 2"));
}

// Status lengths hang on this: it compares places among the living on both sides, whoever has died before.
TEST_F(RefereeTest, WhoStillActsThisRoundIsJudgedAmongTheLiving) {
    PassTo(2);
    Kill(0);
    // The living are 1, 2, 3, which puts the fighter on turn at index 1 and fighter 1 at index 0,
    // so it has acted. Its old place, 1, would make it look as if its turn were still to come.
    EXPECT_FALSE(Match().HasTurnRemaining(1));
    EXPECT_TRUE(Match().HasTurnRemaining(2));
    EXPECT_TRUE(Match().HasTurnRemaining(3));

    Kill(2);
    EXPECT_TRUE(Match().HasTurnRemaining(1)) << "everyone, while the one on turn lies dead";
    EXPECT_TRUE(Match().HasTurnRemaining(3));
}

// As the master client announces each fighter by its id.
TEST_F(RefereeTest, AFighterAnnouncedByIdIsFoundInTheSceneAndJoinsLast) {
    Kill(1);
    const Log::Recorder log;
    Match().AddAliveEntity(1);
    Match().AddAliveEntity(2);
    Match().AddAliveEntity(77);
    EXPECT_THAT(Match().AliveEntityIds(), ElementsAre(0, 2, 3, 1));
    // The list of all ids keeps the dead, so 1 is in it twice after rejoining. The refused 2 and
    // the unknown 77 change neither list.
    EXPECT_THAT(Match().EntityIds(), ElementsAre(0, 1, 2, 3, 1));
    EXPECT_THAT(log.Lines(), testing::IsSupersetOf({testing::HasSubstr("[MatchState] AddAliveEntity: 1"),
                                                    testing::HasSubstr("[MatchState] Couldn't add entity: 2"),
                                                    testing::HasSubstr("[MatchState] [WARNING] FindEntity 77 was "
                                                                       "not found")}));
}

TEST_F(RefereeTest, TheLastTurnLeadsIntoTheNextRound) {
    PassTo(2);
    PassUntilTurnOf(*Match().GetEntity(0));
    // The new round is told between the end of the last turn and the start of the first, so a
    // listener hears of the round before the turn that opens it.
    EXPECT_THAT(m_Events, ElementsAre("ends 2", "turn 3", "ends 3", "round 2", "turn 0"));
}

TEST_F(RefereeTest, ATurnChangeWaitsForActionsAndIsMadeOnce) {
    // The optional lets the test release the hold at a chosen moment with reset().
    std::optional<ActionHold> hold(std::in_place, Match(), SyncedAction::AbilityLaunch);
    Match().SetNextTurn();
    Match().SetNextTurn();
    // Nobody can release the hold of another.
    Match().RemoveAction(this, SyncedAction::AbilityLaunch);
    WaitSeconds(1);
    // The turn ends at once, but the change to the next waits for the hold. The second request
    // adds no event of its own, now or after the release.
    EXPECT_THAT(m_Events, ElementsAre("ends 0"));

    hold.reset();
    WaitSeconds(1);
    EXPECT_THAT(m_Events, ElementsAre("ends 0", "turn 1"));
}

TEST_F(RefereeTest, TheGateCountsEachActionAndTellsOfEveryChange) {
    std::vector<std::string> changes;
    Match().OnActionsUpdated.Subscribe(this, [&](SyncedAction action, bool added) {
        changes.push_back(fmt::format("{}{}", added ? "+" : "-", EnumName(action)));
    });
    Match().AddAction(this, SyncedAction::AbilityLaunch);
    Match().AddAction(this, SyncedAction::AbilityLaunch);
    Match().RemoveAction(this, SyncedAction::AbilityLaunch);
    // No DeathEffect was added, so this removal changes nothing and is not announced.
    Match().RemoveAction(this, SyncedAction::DeathEffect);
    EXPECT_FALSE(Match().AreActionsEmpty());
    EXPECT_THAT(changes, ElementsAre("+AbilityLaunch", "+AbilityLaunch", "-AbilityLaunch"));

    Match().RemoveAction(this, SyncedAction::AbilityLaunch);
    // The last AbilityLaunch is gone, so this is the empty case; the next check has one
    // DeathEffect.
    EXPECT_TRUE(Match().IsOnlyActionOrEmpty(SyncedAction::DeathEffect));
    Match().AddAction(this, SyncedAction::DeathEffect);
    EXPECT_TRUE(Match().IsOnlyActionOrEmpty(SyncedAction::DeathEffect));
    Match().AddAction(this, SyncedAction::DeathEffect);
    // Two entries of the same action no longer pass as the only one.
    EXPECT_FALSE(Match().IsOnlyActionOrEmpty(SyncedAction::DeathEffect));
}

TEST_F(RefereeTest, TheTurnOfTheDeadPassesOnAfterAPause) {
    PassTo(1);
    Kill(1);
    WaitSeconds(1.4f);
    // During the pause the turn still belongs to the dead fighter's id, while GetEntityOnTurn
    // already yields null.
    EXPECT_TRUE(Match().IsTurnOf(1));
    EXPECT_FALSE(Match().GetEntityOnTurn());
    WaitSeconds(2);
    EXPECT_THAT(m_Events, ElementsAre("ends 1", "turn 2"));
}

TEST_F(RefereeTest, ALateHandOverSkipsNobody) {
    PassTo(1);
    Kill(1);
    // This request falls into the pause after the death, so two causes ask for the same change. If
    // both were served, fighter 2 would lose its turn.
    Match().SetNextTurn();
    WaitSeconds(5);
    EXPECT_THAT(m_Events, ElementsAre("ends 1", "turn 2"));
}

TEST_F(RefereeTest, ARoundWhoseRestDiesDuringTheChangeIsFollowedByANewOne) {
    // Joining on the turn of fighter 0, the dummy gets id 4 and acts right behind it: 0, 4, 1, 2,
    // 3. That leaves 3 as the last of the round, and 4 keeps the match going when 3 dies.
    PlaceDummy("6,5").SetMustKill(true);
    PassTo(2);
    Match().SetNextTurn();
    Kill(3);
    WaitSeconds(4);
    EXPECT_THAT(m_Events, ElementsAre("ends 2", "round 2", "turn 0"));
}

TEST_F(RefereeTest, TheMatchIsWonWithTheLastEnemyThatCounts) {
    PlaceDummy("6,5").SetMustKill(false);
    // No fighter has the id -1, and a death reported for it must not end the match.
    Match().SetEntityDeath(-1, "");
    EXPECT_FALSE(Match().IsMatchOver());

    Match().SetNextTurn();
    Kill(3);
    Kill(4);
    WaitSeconds(5);
    EXPECT_TRUE(Match().IsMatchOver());
    // The win arrives while a turn change is under way, and the change is dropped: no "turn 1"
    // follows "ends 0".
    EXPECT_THAT(m_Events, ElementsAre("ends 0", "won 1"));
}

TEST_F(RefereeTest, TheMatchIsLostWithThePlayersLastFighter) {
    Kill(1);
    Kill(2);
    EXPECT_FALSE(Match().IsMatchOver());
    Kill(0);
    EXPECT_THAT(m_Events, ElementsAre("won 0"));
}

TEST_F(RefereeTest, TheRefereeLogsItsCycleItsRosterAndItsMisses) {
    const Log::Recorder log;
    PassTo(3);
    Match().SetNextTurn();
    Settle();
    // The intermission logs Spectator and then Free. Of the two equal calls after it just the
    // first logs, since the second changes nothing.
    Match().BeginIntermission();
    Match().EndIntermission();
    Match().SetPlayState(MatchPlayState::Spectator);
    Match().SetPlayState(MatchPlayState::Spectator);
    EXPECT_FALSE(Match().GetEntity(42));
    EXPECT_FALSE(MatchState::FindEntity(42));
    // Keeps the turn change pending until the last enemy is dead, so that the routine resumes in a
    // finished match and logs that instead of a next turn.
    std::optional<ActionHold> hold(std::in_place, Match(), SyncedAction::AbilityLaunch);
    Match().SetNextTurn();
    Kill(3);
    hold.reset();
    WaitSeconds(2);

    std::vector<std::string> lines = log.Lines();
    // Drops the lines of other classes, so that the exact comparison covers the referee's own
    // lines and their order.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[MatchState]"); });
    EXPECT_THAT(lines, ElementsAre("[MatchState] Next turn: 1 (id: 1)", "[MatchState] Next turn: 2 (id: 2)",
                                   "[MatchState] Next turn: 3 (id: 3)", "[MatchState] Set round: 2 (id: 0)",
                                   "[MatchState] SetPlayState: Spectator", "[MatchState] SetPlayState: Free",
                                   "[MatchState] SetPlayState: Spectator",
                                   "[MatchState][WARNING] GetEntity (id: 42) was not found",
                                   "[MatchState] [WARNING] FindEntity 42 was not found",
                                   testing::AllOf(testing::StartsWith("[MatchState] RemoveAliveEntity: "),
                                                  testing::EndsWith(" (id: 3)")),
                                   "[MatchState] SetNextTurnRoutine, Match over!"));
}

class DrawTest : public BoardTest, public Tracked, public testing::WithParamInterface<SingleplayerMatchState::Draws> {};

TEST_P(DrawTest, BothSidesFallingTogetherIsAWinUnlessDrawsAreEnabled) {
    // The draw rule is handed to the match state while the scene is built, before any fighter is
    // placed.
    LoadBoard({}, [](SceneBuilder& scene) { scene.Add<SingleplayerMatchState>(GetParam()); });
    IEntityHitpoints& hero = *PlaceHero("0,0").GetHitpoints();
    IEntityHitpoints& enemy = *PlaceDummy("7,5").GetHitpoints();
    StartMatch();
    std::vector<bool> endings;
    Match().OnMatchEnded.Subscribe(this, [&](bool won) { endings.push_back(won); });

    // The enemy is killed from within the hero's death event, so both sides are down before the
    // referee has dealt with the first death.
    hero.OnWeDied.Subscribe(this, [&] { enemy.IncreaseHP(-1000, DamageType::Neutral); });
    hero.IncreaseHP(-1000, DamageType::Neutral);
    // Exactly one ending is expected: a win with draws disabled, and no win with them enabled.
    EXPECT_THAT(endings, ElementsAre(GetParam() == SingleplayerMatchState::Draws::Disabled));
}

INSTANTIATE_TEST_SUITE_P(, DrawTest,
                         testing::Values(SingleplayerMatchState::Draws::Disabled,
                                         SingleplayerMatchState::Draws::Enabled));

} // namespace
