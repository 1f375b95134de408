#include "board/objects/MapObject.h"
#include "board/state/HexMapState.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "items/ores/OreCatalog.h"
#include "match/collectables/MatchCollectable.h"
#include "match/collectables/MatchCollectables.h"
#include "match/logs/MatchActionLogs.h"
#include "match/objects/MatchObjects.h"
#include "match/ores/MatchOres.h"
#include "match/referee/SingleplayerMatchState.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/BoardTest.h"

using testing::ElementsAre;

namespace {

constexpr int kFireball = 74;
constexpr int kStoneWall = 16;
constexpr int kWater = 2;
constexpr int kMountain = 3;

/// A hero and a dummy, with the one extra under test.
template <typename Extra>
class ExtraTest : public BoardTest {
protected:
    void SetUp() override {
        LoadBoard({}, [](SceneBuilder& scene) { scene.Add<Extra>(); });
        m_Hero = &PlaceHero("0,0", {kFireball, kStoneWall});
        m_Enemy = &PlaceDummy("7,5");
        StartMatch();
    }

    static Extra& Subject() { return *Find<Extra>(); }

    static void Cast(int skillId, SceneObject& target) {
        Find<MatchPlayerSkills>()->CastSkillSingle(SkillCatalog::Instance().Get(skillId), target);
    }

    Ref<IEntity> m_Hero;
    Ref<IEntity> m_Enemy;
};

class OresTest : public ExtraTest<MatchOres> {
protected:
    void SetUp() override {
        m_Ore.DurabilityMin = m_Ore.DurabilityMax = 2;
        m_Ore.OresPerHit = 3;
        ExtraTest::SetUp();
        m_Hex = Subject().SpawnOreTile(m_Ore);
    }

    static int Mined() {
        const Obtainables items = Subject().GetMinedOreItems();
        return items.empty() ? 0 : items.front()->GetAmount();
    }

    Ore m_Ore = OreCatalog::Instance().All().front();
    std::string m_Hex;
};

TEST_F(OresTest, AWornOutTileYieldsNoMoreAndHoldsTheTurnWhileItCollapses) {
    Subject().RatioIncreasePer = 1.25f;
    Cast(kFireball, TileAt(m_Hex));
    Settle();
    for (int hit = 0; hit < 3; ++hit)
        Subject().MineOre(m_Hex);
    EXPECT_EQ(Mined(), 6);
    EXPECT_TRUE(Match().HasActions(SyncedAction::CollapseOre));

    WaitSeconds(0.5f);
    EXPECT_TRUE(Match().AreActionsEmpty());
    EXPECT_FALSE(Subject().IsOreTile(m_Hex));
    EXPECT_TRUE(At(m_Hex).IsFree());
}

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
    m_Enemy->GetMovement()->TeleportTo(**std::ranges::find_if(around, &Hex::IsFree));

    Cast(kFireball, TileAt(hexId));
    Settle();
    EXPECT_FALSE(Subject().IsObjectTile(hexId));
    EXPECT_TRUE(At(hexId).IsFree());
    EXPECT_GT(m_Enemy->GetHitpoints()->GetLost(), 0);
}

class CollectablesTest : public ExtraTest<MatchCollectables> {
protected:
    static void Drop(MatchCollectableType type, const char* hexId) {
        // Turning the tile to rock and back clears it of anything that the turn has dropped.
        Tiles().SetHexType(hexId, kMountain);
        ASSERT_FALSE(Subject().GetCollectableOn(At(hexId)));
        Tiles().CreateBaseTile(hexId);
        const auto& kinds = MatchSettings::Instance().Collectables;
        Subject().Place(*std::ranges::find(kinds, type, &MatchCollectableData::Type), At(hexId));
    }
};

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

TEST_F(CollectablesTest, ASummonTakesThePickUpThatItLandsOn) {
    Drop(MatchCollectableType::AP, "3,3");
    Find<EntitySpawner>()->Summon(At("3,3"), *m_Hero, EntityTemplates::Instance().Get("slime"));
    WaitSeconds(0.5f);
    EXPECT_FALSE(Subject().GetCollectableOn(At("3,3")));
}

TEST_F(CollectablesTest, APickUpLastsThreeRoundsBeyondItsOwn) {
    Drop(MatchCollectableType::Health, "3,3");
    const Ref<MatchCollectable> pickUp = Subject().GetCollectableOn(At("3,3"));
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
    EXPECT_THAT(lines, ElementsAre("(1) On turn: " + hero, "(1) " + hero + " used skill Fireball",
                                   fmt::format("(1) Dummy HP updated [-{}]", m_Enemy->GetHitpoints()->GetLost())));

    for (int line = 0; line < 350; ++line)
        Subject().AddLog({std::to_string(line)});
    EXPECT_EQ(Subject().Logs().size(), 301);
    EXPECT_EQ(Subject().Logs().front().Content, "49");
    // Without a login there is nobody to send it to.
    Subject().SendLogsBackend();
}

} // namespace
