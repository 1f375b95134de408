/*
 * Checks the optional parts of a match, such as ores, objects, pick-ups, logs and backdrops, each
 * on a small board of its own. ExtraTest adds one such part to the scene, places a hero and a
 * dummy and starts the match; the fixtures derived from it then act on that part through Subject.
 * Effects that take time are given it with Settle or WaitSeconds before the results are read. The
 * backdrop tests start no match and reload the board under different scene names, because the name
 * decides how the board is drawn.
 */
#include "board/grid/HexMetrics.h"
#include "board/objects/MapObject.h"
#include "board/state/HexMapState.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "items/ores/OreCatalog.h"
#include "match/background/MatchBackground.h"
#include "match/collectables/MatchCollectable.h"
#include "match/collectables/MatchCollectables.h"
#include "match/logs/MatchActionLogs.h"
#include "match/objects/MatchObjects.h"
#include "match/ores/MatchOres.h"
#include "match/referee/SingleplayerMatchState.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/launch/ISkillLauncher.h"
#include "support/BoardTest.h"

using testing::ElementsAre;

namespace {

// The first two are skill ids as SkillCatalog knows them, the last two hex type ids for
// SetHexType.
constexpr int kFireball = 74;
constexpr int kStoneWall = 16;
constexpr int kWater = 2;
constexpr int kMountain = 3;

/// A hero and a dummy, with the one extra under test.
template <typename Extra>
class ExtraTest : public BoardTest {
protected:
    // The extra joins the scene before the hero and the dummy are placed and the match starts, so
    // it is there for the first turn. ActionLogsTest relies on this to find that turn in the log.
    void SetUp() override {
        LoadBoard({}, [](SceneBuilder& scene) { scene.Add<Extra>(); });
        m_Hero = &PlaceHero("0,0", {kFireball, kStoneWall});
        m_Enemy = &PlaceDummy("7,5");
        StartMatch();
    }

    static Extra& Subject() { return *Find<Extra>(); }

    // Takes any scene object, so a tile and an entity can both be targets. The cast is not
    // finished on return; callers let it settle before they check its effects.
    static void Cast(int skillId, SceneObject& target) {
        Find<MatchPlayerSkills>()->CastSkillSingle(SkillCatalog::Instance().Get(skillId), target);
    }

    // A Ref can be empty once its entity is gone, so a test that lets one fall checks it before
    // use.
    Ref<IEntity> m_Hero;
    Ref<IEntity> m_Enemy;
};

class OresTest : public ExtraTest<MatchOres> {
protected:
    // Equal bounds take the chance out of the durability. Two hits at 3 ores each make 6 the most
    // that the tile can yield. The ore is set up before the tile is spawned from it.
    void SetUp() override {
        m_Ore.DurabilityMin = m_Ore.DurabilityMax = 2;
        m_Ore.OresPerHit = 3;
        ExtraTest::SetUp();
        m_Hex = Subject().SpawnOreTile(m_Ore);
    }

    // Reads the first item alone, which is enough with a single kind of ore on the board; nothing
    // mined counts as 0.
    static int Mined() {
        const Obtainables items = Subject().GetMinedOreItems();
        return items.empty() ? 0 : items.front()->GetAmount();
    }

    // A copy of the catalog's first ore, so that SetUp can change it without touching the catalog.
    Ore m_Ore = OreCatalog::Instance().All().front();
    std::string m_Hex;
};

TEST_F(OresTest, AWornOutTileYieldsNoMoreAndHoldsTheTurnWhileItCollapses) {
    Subject().RatioIncreasePer = 1.25f;
    Cast(kFireball, TileAt(m_Hex));
    Settle();
    // With the cast before them, these hits are more than the tile's durability of 2 allows, yet
    // the yield stops at 2 * 3 = 6.
    for (int hit = 0; hit < 3; ++hit)
        Subject().MineOre(m_Hex);
    EXPECT_EQ(Mined(), 6);
    // The pending action is what holds the turn. It must be gone half a second later, along with
    // the ore, and leave the tile free to enter.
    EXPECT_TRUE(Match().HasActions(SyncedAction::CollapseOre));

    WaitSeconds(0.5f);
    EXPECT_TRUE(Match().AreActionsEmpty());
    EXPECT_FALSE(Subject().IsOreTile(m_Hex));
    EXPECT_TRUE(At(m_Hex).IsFree());
}

// One hit yields 3, and half of it, 1.5, is rounded down to 1.
TEST_F(OresTest, ALossHalvesTheYield) {
    Subject().MineOre(m_Hex);
    Match().Surrender();
    EXPECT_EQ(Mined(), 1);
}

TEST_F(OresTest, ATileThatIsReshapedIsNoLongerAnOre) {
    Tiles().SetHexType(m_Hex, kWater);
    Subject().MineOre(m_Hex);
    EXPECT_EQ(Mined(), 0);
}

using ObjectsTest = ExtraTest<MatchObjects>;

TEST_F(ObjectsTest, ADamagingSkillSetsAnObjectOff) {
    const MapObject& barrel = *MapObjects::All().front();
    const std::string hexId = Subject().SpawnObjectTile(barrel);
    const std::vector<Hex*> around = Tiles().GetHexesInDistance(At(hexId), 1);
    // Puts the dummy next to the object, so that the blast reaches it. The search result is used
    // unchecked, so at least one neighbouring tile must be free.
    m_Enemy->GetMovement()->TeleportTo(**std::ranges::find_if(around, &Hex::IsFree));
    std::vector<std::string> destroyed;
    // Compares addresses, so the event must hand over the very object that was spawned and not a
    // copy of it.
    Subject().OnObjectDestroyed.Subscribe(m_Hero.Get(), [&](const MapObject& object, const std::string& hex) {
        destroyed.push_back(fmt::format("{} {}", &object == &barrel, hex));
    });

    Cast(kFireball, TileAt(hexId));
    Settle();
    EXPECT_THAT(destroyed, ElementsAre(fmt::format("true {}", hexId)));
    EXPECT_FALSE(Subject().IsObjectTile(hexId));
    EXPECT_TRUE(At(hexId).IsFree());
    EXPECT_GT(m_Enemy->GetHitpoints()->GetLost(), 0);
}

class CollectablesTest : public ExtraTest<MatchCollectables> {
protected:
    // Leaves exactly the wanted pick-up on the tile. The type must be among the collectables in
    // the match settings, since the search result is used unchecked.
    static void Drop(MatchCollectableType type, const char* hexId) {
        // Turning the tile to rock and back clears it of anything that the turn has dropped.
        Tiles().SetHexType(hexId, kMountain);
        ASSERT_FALSE(Subject().GetCollectableOn(At(hexId)));
        Tiles().CreateBaseTile(hexId);
        const auto& kinds = MatchSettings::Instance().Collectables;
        Subject().Place(*std::ranges::find(kinds, type, &MatchCollectableData::Type), At(hexId));
    }
};

// The hero enters the same tile twice, and the second time must add nothing. The dummy's pick-up
// disappears as well, but its movement points stay as they were.
TEST_F(CollectablesTest, APickUpIsTakenOnceAndHelpsOnlyPlayers) {
    Drop(MatchCollectableType::MP, "3,3");
    Drop(MatchCollectableType::MP, "4,4");
    const int enemyMP = m_Enemy->GetCurrentMP();
    m_Hero->GetMovement()->TeleportTo(At("3,3"));
    m_Hero->GetMovement()->TeleportTo(At("3,3"));
    m_Enemy->GetMovement()->TeleportTo(At("4,4"));
    WaitSeconds(0.5f);

    EXPECT_EQ(m_Hero->GetCurrentMP(), 4);
    EXPECT_EQ(m_Enemy->GetCurrentMP(), enemyMP);
    EXPECT_FALSE(Subject().GetCollectableOn(At("3,3")));
    EXPECT_FALSE(Subject().GetCollectableOn(At("4,4")));
}

TEST_F(CollectablesTest, ASkillPickUpIsCastBeforeItGoesAndGoesOnce) {
    Drop(MatchCollectableType::Skill, "3,3");
    std::vector<bool> lyingThereAtTheCast;
    // The launch is told more than once, and IsBefore picks out the call ahead of the cast. The
    // single true expected below means one cast, with the pick-up still on its tile at that
    // moment.
    m_Hero->GetLauncher()->OnLaunched.Subscribe(m_Hero.Get(), [&](const SkillLaunchData& launch) {
        if (launch.IsBefore)
            lyingThereAtTheCast.push_back(bool(Subject().GetCollectableOn(At("3,3"))));
    });
    m_Hero->GetMovement()->TeleportTo(At("3,3"));
    WaitSeconds(0.5f);
    EXPECT_EQ(lyingThereAtTheCast, std::vector{true});
    EXPECT_FALSE(Subject().GetCollectableOn(At("3,3")));
}

TEST_F(CollectablesTest, AHeroWhoFallsAsTheyStepOnAPickUpTakesItAwayButIsNotHealed) {
    Drop(MatchCollectableType::Health, "3,3");
    m_Hero->GetMovement()->TeleportTo(At("3,3"));
    // Strikes straight after the step, before the wait that gives the pick-up time to work.
    m_Hero->GetHitpoints()->IncreaseHP(-100000, DamageType::Neutral);
    WaitSeconds(0.5f);
    EXPECT_TRUE(!m_Hero || !m_Hero->IsAlive());
    EXPECT_FALSE(Subject().GetCollectableOn(At("3,3")));
}

TEST_F(CollectablesTest, ASummonTakesThePickUpThatItLandsOn) {
    Drop(MatchCollectableType::AP, "3,3");
    Find<EntitySpawner>()->Summon(At("3,3"), *m_Hero, EntityTemplates::Instance().Get("slime"));
    WaitSeconds(0.5f);
    EXPECT_FALSE(Subject().GetCollectableOn(At("3,3")));
}

TEST_F(CollectablesTest, APickUpLastsThreeRoundsBeyondItsOwn) {
    Drop(MatchCollectableType::Health, "3,3");
    const Ref<MatchCollectable> pickUp = Subject().GetCollectableOn(At("3,3"));
    // Placed in round 1, the pick-up lasts through rounds 2, 3 and 4 and is gone in round 5. The
    // limit of 10 ends the loop should it never go.
    while (pickUp && Match().Round() < 10)
        PassUntilTurnOf(*m_Hero);
    EXPECT_EQ(Match().Round(), 5);
}

using ActionLogsTest = ExtraTest<MatchActionLogs>;

TEST_F(ActionLogsTest, TellsOfTurnsCastsAndHitPointsAndKeepsTheLatest) {
    Cast(kFireball, m_Enemy->Object());
    Settle();
    std::vector<std::string> lines;
    for (const ActionLog& log : Subject().Logs())
        lines.push_back(log.Content);
    const std::string hero = m_Hero->GetName();
    // The list must match in full and in order, so any extra line fails the test. The damage is
    // read from the dummy, as it is not fixed here.
    EXPECT_THAT(lines, ElementsAre("(1) On turn: " + hero, "(1) " + hero + " used skill Fireball",
                                   fmt::format("(1) Dummy HP updated [-{}]", m_Enemy->GetHitpoints()->GetLost())));

    // With the three lines above, 353 are written and 301 kept. The 52 dropped are those three and
    // "0" to "48", which leaves "49" in front.
    for (int line = 0; line < 350; ++line)
        Subject().AddLog({std::to_string(line)});
    EXPECT_EQ(Subject().Logs().size(), 301);
    EXPECT_EQ(Subject().Logs().front().Content, "49");
    // Without a login there is nobody to send it to.
    Subject().SendLogsBackend();
}

class MatchBackgroundTest : public BoardTest {
protected:
    /// Two desert backdrops behind a desert board, and undergrounds for rocks and for any other ground.
    MatchBackground& LoadDesert(std::string sceneName = "Test") {
        const MatchBackgrounds data(ContentNode::Parse(R"({
            "Backgrounds": [{"Environment": "Rocky", "Background": "backdrops/battle-rocky"},
                            {"Environment": "Desert", "Background": "backdrops/battle-desert"},
                            {"Environment": "Desert", "Background": "backdrops/battle-desert-2"}],
            "Undergrounds": [{"Environment": "Rocky", "Sprite": "tiles/underground-earth"},
                             {"Environment": "Any", "Sprite": "tiles/underground-brick"}]})",
                                                       "backgrounds"));
        LoadBoard(
            {},
            [data](SceneBuilder& scene) {
                // Makes the desert the board's environment, which the background is expected to
                // report as its own.
                scene.Add<HexMapState>(EnvironmentType::Desert);
                scene.Add<MatchBackground>(data);
            },
            std::move(sceneName));
        return *Find<MatchBackground>();
    }
};

TEST_F(MatchBackgroundTest, PicksAmongTheEnvironmentsBackdropsAndFallsBackToTheFirst) {
    const MatchBackground& background = LoadDesert();
    EXPECT_EQ(background.Environment(), EnvironmentType::Desert);
    EXPECT_EQ(background.GetBackgrounds(EnvironmentType::Desert).size(), 2u);
    std::map<std::string, int> picks;
    // An even choice gives each backdrop about 200 of the 400 draws, so 150 leaves ample room for
    // chance. Listing just two keys also proves that the rocky one is not drawn for a desert.
    for (int draw = 0; draw < 400; ++draw)
        ++picks[background.GetBackground(EnvironmentType::Desert)];
    EXPECT_THAT(picks, ElementsAre(testing::Pair("backdrops/battle-desert", testing::Gt(150)),
                                   testing::Pair("backdrops/battle-desert-2", testing::Gt(150))));
    // No backdrop is listed for space, so the first in the list stands in.
    EXPECT_EQ(background.GetBackground(EnvironmentType::Space), "backdrops/battle-rocky");
}

TEST_F(MatchBackgroundTest, OnlyTheFrontRowAndTheSideColumnsShowTheUnderground) {
    const MatchBackground& background = LoadDesert();
    EXPECT_EQ(background.GetHexUnderground(EnvironmentType::Rocky), "tiles/underground-earth");
    // Nothing is listed for storm, so the entry for any environment applies. A background made
    // without data, as below, falls back to a sprite of its own.
    EXPECT_EQ(background.GetHexUnderground(EnvironmentType::Storm), "tiles/underground-brick");
    EXPECT_EQ(MatchBackground().GetHexUnderground(EnvironmentType::Storm),
              "tiles/underground-earth:leather=iron,stone=slate");

    // Row 0 is the front, and columns 0 and 7 are the sides. "7,5" lies in the back row but shows
    // its underground as part of a side column, whereas "6,5" in the same row does not.
    for (const char* shown : {"3,0", "0,3", "7,3", "7,5"})
        EXPECT_FALSE(background.HideUnderground(&At(shown))) << shown;
    for (const char* hidden : {"1,1", "6,5"})
        EXPECT_TRUE(background.HideUnderground(&At(hidden))) << hidden;
    // Without a tile there is nothing to hide, and null must be accepted.
    EXPECT_FALSE(background.HideUnderground(nullptr));
}

TEST_F(MatchBackgroundTest, OnlyTheChallengeAndClassicDuelsKeepTheUndergroundsInThePlacing) {
    for (const auto& [scene, hides] : std::map<std::string, bool>{{"Game_QuickChallenge", false},
                                                                  {"Game_Multiplayer", false},
                                                                  {"Game_MultiplayerBot", false},
                                                                  {"Game_Adventure", true},
                                                                  {"Game_TowerofPower", true},
                                                                  {"Game_Introduction", true}}) {
        LoadDesert(scene);
        EXPECT_EQ(MatchBackground::HideAllUndergrounds(), hides) << scene;
        // A front-row tile would otherwise show its underground, so an empty one here is due to
        // the scene alone.
        EXPECT_EQ(Board().GetHexComponent(&At("3,0"))->GetUnderground().empty(), hides) << scene;
        // Without the undergrounds the board sits a little lower, and taps still find their tiles.
        EXPECT_FLOAT_EQ(Board().GetPosition(At("0,0")).Y, hides ? -0.2f : 0) << scene;
        // Goes from tile to position and back. The lowering must enter both conversions, or a tap
        // would land on the wrong tile.
        EXPECT_EQ(Board().GetHexAt(Board().GetPosition(At("3,2"))), &At("3,2")) << scene;
        // The bounds start half a tile's height below the centre of "0,0", so they must sink with
        // the board.
        EXPECT_FLOAT_EQ(Board().GetBounds().Origin.Y, Board().GetPosition(At("0,0")).Y - HexMetrics::kHeight / 2)
            << scene;
    }
}

TEST_F(MatchBackgroundTest, ABoardOfMoreThanSixRowsGoesLowerStill) {
    // This scene keeps its undergrounds, so the 0.2 of the test above does not mix in: seven rows
    // lower the board by 1, and six leave it at 0.
    LoadBoard(std::vector<std::string>(7, ". . ."), {}, "Game_QuickChallenge");
    EXPECT_FLOAT_EQ(Board().GetPosition(At("0,0")).Y, -1);
    LoadBoard(std::vector<std::string>(6, ". . ."), {}, "Game_QuickChallenge");
    EXPECT_FLOAT_EQ(Board().GetPosition(At("0,0")).Y, 0);
}

} // namespace
