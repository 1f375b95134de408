/*
 * Sets AI fighters on small drawn boards, lets rounds pass and checks what was cast and where the
 * fighters ended up. Open draws the board and places the hero, PlaceAI builds a fighter from a
 * short JSON template, and PlayRound runs the match to the hero's next turn. Watch feeds the casts
 * of a fighter into m_Casts, and PlayRound hands that list over and empties it. Fighters placed
 * without Watch or PlaceAI act unseen by the list.
 */
#include "ai/control/AIControllerPlayer.h"
#include "ai/control/AIHelper.h"
#include "ai/roster/AIOpponents.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Enum.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/spawning/EntityTemplates.h"
#include "match/referee/SingleplayerMatchState.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/launch/ISkillLauncher.h"
#include "support/BoardTest.h"

#include <fmt/format.h>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Skills are given to fighters by these ids, while the expected casts are compared by name.
constexpr int kTackle = 300;
constexpr int kQuickStab = 304;
constexpr int kFirebolt = 340;
constexpr int kPatchUp = 360;
constexpr int kWarp = 372;
constexpr int kBreakThrough = 380;
constexpr int kFreeAP = 725;

/// The hero only passes its turns, and notes what the others cast.
class AITest : public BoardTest {
protected:
    void Open(const std::vector<std::string>& picture, const std::string& heroHex,
              const std::vector<int>& skills = {}) {
        LoadBoard(picture);
        m_Hero = &PlaceHero(heroHex, skills, 100000);
    }

    IEntity& Watch(IEntity& fighter) {
        // A launch is reported with a before flag; counting just the reports that carry it keeps
        // one cast from being listed twice.
        fighter.GetLauncher()->OnLaunched.Subscribe(&m_Listener, [this](const SkillLaunchData& launch) {
            if (launch.IsBefore)
                m_Casts.push_back(launch.Skill->Name);
        });
        return fighter;
    }

    IEntity& PlaceAI(const std::string& personality, const std::string& hexId, int skill,
                     const std::string& more = {}) {
        // The doubled braces are literal ones for fmt. The text of `more` lands between two
        // fields, so unless it is empty it must end with a comma.
        constexpr auto kFighter = R"({{"Id": "test", "Class": "{}", "Name": "Test", "Sprite": "enemies/slime", {}
                                       "Skills": [{{"Skill": {}, "CastBeforeMoving": true}}]}})";
        return Watch(Place(fmt::format(kFighter, personality, more, skill), hexId, 1));
    }

    /// The names of the skills that were cast.
    std::vector<std::string> PlayRound() {
        // Tests that must act on a running match before its first round call StartMatch
        // themselves.
        if (!Match().IsMatchStarted())
            StartMatch();
        PassUntilTurnOf(*m_Hero);
        // Leaves the list empty, so each round's result holds just the casts made since the last
        // call.
        return std::exchange(m_Casts, {});
    }

    static void Wound(IEntity& fighter, int amount) {
        fighter.GetHitpoints()->IncreaseHP(-amount, DamageType::Neutral);
    }

    Ref<IEntity> m_Hero;
    std::vector<std::string> m_Casts;
    Tracked m_Listener;
};

} // namespace

TEST_F(AITest, AFighterIsOwnedByTheLivingPlayerOfItsTeamAndLaysOnItsTeamsLayer) {
    LoadBoard();
    // Has to be placed before the hero: with no player on team 0 yet, it owns itself. The ally
    // placed after the hero gets the hero's id instead.
    const IEntity& loner = Place("slime", "3,3", 0);
    EXPECT_EQ(loner.GetOwnerId(), loner.GetId());
    m_Hero = &PlaceHero("0,0");
    const IEntity& ally = Place("slime", "1,1", 0);
    const IEntity& enemy = Place("slime", "5,5", 1);
    EXPECT_EQ(ally.GetOwnerId(), m_Hero->GetId());
    EXPECT_EQ(enemy.GetOwnerId(), enemy.GetId());
    EXPECT_EQ(m_Hero->GetOwnerId(), m_Hero->GetId());
    EXPECT_EQ(ally.Object().Layer(), GameConfigurations::AllyLayer);
    EXPECT_EQ(enemy.Object().Layer(), GameConfigurations::EnemyLayer);
}

TEST_F(AITest, AFighterWalksAroundAWallAndStrikesAsOftenAsItCanPay) {
    // The wall stands at 2,1. The first round goes into the walk to 1,1 beside the hero, and the
    // second has the points for two stabs.
    Open({" . . . . .", ". . # . ."}, "0,0");
    IEntity& fighter = PlaceAI("AIAggressive", "3,0", kQuickStab);

    EXPECT_THAT(PlayRound(), IsEmpty());
    EXPECT_EQ(fighter.GetHexId(), "1,1");
    EXPECT_THAT(PlayRound(), ElementsAre("Quick Stab", "Quick Stab"));
    EXPECT_EQ(Hex::GetDistance(*fighter.GetHex(), *m_Hero->GetHex()), 1);
}

TEST_F(AITest, AnArcherWhoHasShotKeepsItsDistanceButLeavesTheLava) {
    // The archer starts on the lava at 3,0. After the shot it steps to 4,0, which is off the lava
    // and also farther from the hero.
    Open({". P P L ."}, "0,0");
    IEntity& archer = PlaceAI("AIAggressive", "3,0", kFirebolt);

    EXPECT_THAT(PlayRound(), ElementsAre("Firebolt"));
    EXPECT_EQ(archer.GetHexId(), "4,0");
}

TEST_F(AITest, AWalledInFighterDigsThroughOrWaitsAtTheWall) {
    // The wall at 1,0 cuts the board in two, so 2,0 is as near as the fighter can come.
    Open({". # . ."}, "0,0");
    IEntity& waiting = PlaceAI("AIAggressive", "3,0", kTackle);
    EXPECT_THAT(PlayRound(), IsEmpty());
    EXPECT_EQ(waiting.GetHexId(), "2,0");

    Open({". # . ."}, "0,0");
    // The same board with a skill against walls: the fighter breaks through and still strikes
    // within the same round.
    PlaceAI("AIAggressive", "3,0", kTackle, fmt::format(R"("AntiBlockSkill": {},)", kBreakThrough));
    EXPECT_THAT(PlayRound(), ElementsAre("Break Through", "Tackle"));
}

TEST_F(AITest, ASkillThatCostsNothingDoesNotHoldTheTurnForEver) {
    Open({". . ."}, "0,0");
    PlaceAI("AIAggressive", "2,0", kFreeAP);
    // The turn is cut off at 40 casts. Without such a limit a free skill could be repeated without
    // end and PlayRound would not return.
    EXPECT_EQ(PlayRound().size(), 40u);
}

TEST_F(AITest, AFighterWhoseTargetFallsAsItsTurnBeginsStillWalksThePathItWasGiven) {
    Open({". . . . . . . ."}, "0,0");
    IEntity& fighter = PlaceAI("AIAggressive", "4,0", kTackle);
    // The bait is on the hero's team and nearer to the fighter: 3 tiles away against the hero's 4.
    IEntity& bait = Place("slime", "7,0", 0);
    Match().OnTurnChanged.Subscribe(&m_Listener, [&](int onTurnId) {
        // The bait falls just as the fighter's turn is announced, when the fighter has already
        // been given its target.
        if (onTurnId == fighter.GetId())
            Wound(bait, 100000);
    });
    PlayRound();
    // It began 4 tiles from the hero, so a larger distance means that it walked towards the fallen
    // bait and did not turn to the hero.
    EXPECT_GT(Hex::GetDistance(*fighter.GetHex(), *m_Hero->GetHex()), 4);
}

TEST_F(AITest, APassiveFighterStopsShortOfDanger) {
    // The lava at 4,0 lies between the two. The fighter takes the one step to 5,0 and stops in
    // front of it.
    Open({". . . . L . ."}, "0,0");
    IEntity& fighter = PlaceAI("AIPassive", "6,0", kTackle);
    PlayRound();
    EXPECT_EQ(fighter.GetHexId(), "5,0");
}

TEST_F(AITest, ASupporterGoesToTheMostHurtAllyAndHealsIt) {
    Open({". . . . . . . . ."}, "0,0");
    IEntity& healer = PlaceAI("AISupportive", "3,0", kPatchUp);
    // The lightly hurt ally stands right next to the healer and the badly hurt one 5 tiles off, so
    // choosing by distance would fail here.
    IEntity& scratched = PlaceDummy("2,0");
    IEntity& hurt = PlaceDummy("8,0");
    StartMatch();
    Wound(scratched, 10);
    Wound(hurt, 60);

    EXPECT_THAT(PlayRound(), ElementsAre("Patch Up"));
    EXPECT_EQ(healer.GetHexId(), "5,0");
    // Asks only that some of the 60 lost points came back, so the strength of the skill may
    // change.
    EXPECT_LT(hurt.GetHitpoints()->GetLost(), 60);
}

TEST_F(AITest, AChampionRecoversOnlyAfterARoundInPeace) {
    // The wall keeps the champion from striking, so a cast in the list can only be its recovery.
    Open({". # ."}, "0,0");
    IEntity& champion = PlaceAI("AIChampion", "2,0", kTackle, R"("NoDamageSkill": 361,)");
    // Two quiet rounds at full health bring no cast: there is nothing to recover.
    EXPECT_THAT(PlayRound(), IsEmpty());
    EXPECT_THAT(PlayRound(), IsEmpty());
    Wound(champion, 50);
    // The wound falls within this round, so the champion waits. The next round passes without
    // damage and brings the cast; the small wound after it starts the wait again.
    EXPECT_THAT(PlayRound(), IsEmpty());
    EXPECT_THAT(PlayRound(), ElementsAre("Regenerate"));
    Wound(champion, 5);
    EXPECT_THAT(PlayRound(), IsEmpty());
}

TEST_F(AITest, AnEyeFightsWhileItsBossLivesAndThenEndsItself) {
    Open({". . . . ."}, "0,0");
    const Ref<IEntity> eye = &PlaceAI("AIEntityZozaroEye", "1,0", kTackle, R"("SuicideSkill": 375,)");
    // Without movement points the boss stays at 4,0, out of the fight, so the one Tackle of the
    // first round is the eye's.
    IEntity& boss = PlaceAI("AIAggressive", "4,0", kTackle, R"("Type": "Boss", "MP": 0,)");
    PlaceDummy("3,0");
    EXPECT_THAT(PlayRound(), ElementsAre("Tackle"));

    Wound(boss, 100);
    EXPECT_THAT(PlayRound(), ElementsAre("Wither Away"));
    // The reference may be empty once the eye has been removed, so it is tested before it is asked
    // whether the eye lives.
    EXPECT_FALSE(eye && eye->IsAlive());
}

TEST_F(AITest, ATeleporterFleesOnlyOnceItHasStruck) {
    // Both classes must behave alike, so the same scene is played for each on a fresh board.
    for (const std::string personality : {"AITeleporter", "AIEntityVuzez"}) {
        Open({". . . . . . ."}, "0,0");
        IEntity& fighter = PlaceAI(personality, "5,0", kTackle, fmt::format(R"("TeleportSkill": {},)", kWarp));
        // In the first round it only walks up. As it has not struck yet, it does not warp away
        // either.
        EXPECT_THAT(PlayRound(), IsEmpty());
        EXPECT_THAT(PlayRound(), ElementsAre("Tackle", "Warp"));
        EXPECT_EQ(fighter.GetHexId(), "4,0");
    }
}

TEST_F(AITest, ATeleporterStrandedInTheVoidLaysGround) {
    Open({". V"}, "0,0");
    PlaceAI("AITeleporter", "1,0", kTackle, R"("HexSkill": 382,)");
    // The order matters: it strikes first and lays the ground afterwards, in the same round.
    EXPECT_THAT(PlayRound(), ElementsAre("Tackle", "Take Cover"));
    EXPECT_NE(At("1,0").Data().Id, HexDataTypes::VoidHexId);
}

TEST_F(AITest, TheTutorsShamanReshapesItsWayToTheEdgeAndStopsThere) {
    Open({". . ."}, "0,0");
    IEntity& shaman = Watch(Place("tutorial-terramorpher", "1,0", 1));
    // Only the number of casts is checked, not which tile skill was chosen. The changed tile under
    // the shaman shows that the cast had its effect.
    EXPECT_EQ(PlayRound().size(), 1u);
    EXPECT_EQ(shaman.GetHexId(), "2,0");
    EXPECT_NE(At("2,0").Data().Id, HexDataTypes::BaseHexId);
    EXPECT_THAT(PlayRound(), IsEmpty());
}

// At the edge there is no tile to reshape or step onto, yet the turn keeps the pause before its step.
TEST_F(AITest, TheTutorsShamanAtTheEdgeStillPausesBeforeTheStepItCannotTake) {
    Open({". . ."}, "0,0");
    IEntity& shaman = Place("tutorial-terramorpher", "2,0", 1);
    StartMatch();
    PassUntilTurnOf(shaman);
    constexpr float kTurn = AIHelper::TurnWaitTime + AIHelper::SpecialCastWaitTime + AIHelper::MoveWaitTime;
    // The turn is probed 0.1 seconds before and 0.1 after the sum of the three waits. If a longer
    // wait were dropped, the turn would already be over at the first probe.
    WaitSeconds(kTurn - 0.1f);
    EXPECT_TRUE(Match().IsTurnOf(shaman.GetId()));
    WaitSeconds(0.2f);
    EXPECT_FALSE(Match().IsTurnOf(shaman.GetId()));
    EXPECT_EQ(shaman.GetHexId(), "2,0");
}

TEST_F(AITest, AutoPlayTakesOverInMidTurnAndHandsTheRestBack) {
    Open({". . ."}, "0,0", {kQuickStab});
    Watch(*m_Hero);
    PlaceDummy("2,0", 30);
    StartMatch();
    const Ref<AIControllerPlayer> controller = m_Hero->Get<AIControllerPlayer>();

    EXPECT_TRUE(controller->RefreshAutoPlay());
    EXPECT_EQ(Match().PlayState(), MatchPlayState::Spectator);
    // Waits for the first cast only, so that autoplay is switched off with the turn still under
    // way.
    ASSERT_TRUE(StepUntil([&] { return !m_Casts.empty(); }));
    EXPECT_FALSE(controller->RefreshAutoPlay());
    // Time enough for a further cast to show. The count stays at one, and the turn is still the
    // hero's to finish by hand.
    WaitSeconds(5);
    EXPECT_EQ(m_Casts.size(), 1u);
    EXPECT_TRUE(Match().IsTurnOf(m_Hero->GetId()));
    EXPECT_EQ(Match().PlayState(), MatchPlayState::Free);

    // The second takeover starts in the middle of the same turn and must carry the match to its
    // end.
    controller->RefreshAutoPlay();
    EXPECT_TRUE(StepUntil([] { return Match().IsMatchOver(); }));
}

// A skill with the wrong targets or price would just never be cast, which nothing else would notice.
TEST_F(AITest, EveryFighterInContentFindsAUseForEachOfItsSkills) {
    for (const EntityTemplate* source : EntityTemplates::Instance().All()) {
        const auto* fighter = dynamic_cast<const AIEntityTemplate*>(source);
        if (!fighter || fighter->Skills.empty())
            continue;
        Open({" . . . . . .", ". . . . . .", " . . . . . .", ". . . . . ."}, "0,1");
        IEntity& entity = Watch(Place(fighter->Id, "1,1", 1));
        // A wounded boss on the fighter's own team gives a target to skills that need an ally, a
        // hurt one or a master. It is not watched, so its own casts cannot strike a name off the
        // list.
        IEntity& master = Place(R"({"Id": "master", "Class": "AIAggressive", "Name": "Master", "Type": "Boss",
                                    "Sprite": "enemies/slime", "MaxHP": 5000})",
                                "2,1", 1);
        StartMatch();
        Wound(master, 2500);
        // A third of the health is taken, so that skills for the fighter's own wounds have a use
        // while it lives.
        Wound(entity, fighter->MaxHP / 3);

        std::set<std::string> unused;
        for (const AISkillData& entry : fighter->Skills)
            unused.insert(entry.Skill->Name);
        // Ends early once no name is left, and after 30 rounds at the latest, so a skill without a
        // use fails the test instead of hanging it.
        for (int round = 0; round < 30 && !unused.empty(); ++round) {
            // In rounds 2, 5, 8 and so on the hero is moved far off, so skills for closing in or
            // for long range get their chance as well as those for close combat.
            if (round % 3 == 2)
                m_Hero->GetMovement()->TeleportTo(
                    *Tiles().GetBestFarthestHex(Tiles().GetPassableHexes(), *m_Hero, entity, 3));
            for (const std::string& name : PlayRound())
                unused.erase(name);
        }
        EXPECT_THAT(unused, IsEmpty()) << fighter->Id;
    }
}

TEST_F(AITest, TheRosterHasBotsForEveryLeagueAndFindsOpponentsByExactName) {
    const AIOpponents& roster = AIOpponents::Get();
    for (const League league : EnumValues<League>())
        EXPECT_EQ(roster.GetRandomOpponent(league).League, league);
    // The search minds upper and lower case, so the same word in small letters finds no one.
    EXPECT_NE(roster.GetOpponent("Warrior"), nullptr);
    EXPECT_EQ(roster.GetOpponent("warrior"), nullptr);
    // Emberveil asks for the most.
    EXPECT_EQ(roster.GetHighestEloOpponent(), 1680);
}
