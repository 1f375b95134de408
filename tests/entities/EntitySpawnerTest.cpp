/*
 * Covers how fighters enter a match: players, other fighters and summons, each made from a
 * template and announced through events. Ids are handed out in order of spawning, and several
 * tests rely on that to name who is alive and who acts next. Summons are also entered with a
 * tracker under their summoner and skill, and they leave it when they die. The rest checks that a
 * faulty template is refused and that a fighter's top lies above its tile.
 */
#include "entities/spawning/EntitySpawner.h"

#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntitiesListener.h"
#include "entities/spawning/EntityTemplates.h"
#include "entities/summons/SummonTracker.h"
#include "match/referee/SingleplayerMatchState.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/BoardTest.h"

namespace {

using testing::ElementsAre;

class EntitySpawnerTest : public BoardTest {
protected:
    static const EntityTemplate& Fighter(std::string_view id) { return EntityTemplates::Instance().Get(id); }
    // Dereferences the result without a check, so a test must load its board before calling this.
    static EntitySpawner& Spawner() { return *Find<EntitySpawner>(); }
};

TEST_F(EntitySpawnerTest, RandomSpawnsAvoidReservedTilesUntilThereAreNoOthers) {
    LoadBoard({". . ."});
    // The board has three tiles in a row. With both ends reserved, 1,0 is the one free choice.
    EXPECT_EQ(Spawner().SpawnPlayerEntity(Fighter("hero"), 0, {"0,0", "2,0"})->GetHexId(), "1,0");
    // The same tiles are reserved, but nothing else is left, so a reserved one is taken. The slime
    // gets the last tile, and the next spawn returns nothing and adds no id to the match.
    EXPECT_TRUE(Spawner().SpawnPlayerEntity(Fighter("draft-hero"), 0, {"0,0", "2,0"}));
    EXPECT_TRUE(Spawner().SpawnEntity(Fighter("slime"), 1));
    EXPECT_FALSE(Spawner().SpawnEntity(Fighter("slime"), 1));
    EXPECT_THAT(Match().EntityIds(), ElementsAre(0, 1, 2));
}

TEST_F(EntitySpawnerTest, AHeroIsAnnouncedBeforeItsFigureAndEveryOtherFighterAfter) {
    LoadBoard({". . ."});
    Tracked listener;
    std::vector<std::string> heard;
    Spawner().OnEntitySpawned.Subscribe(&listener, [&](IEntity& entity) { heard.push_back(entity.GetHexId()); });
    Spawner().OnEntitySkinSpawned.Subscribe(&listener, [&](IEntity& entity, EntityFigure& figure) {
        // The entity must already hold its figure when the event is raised, as listeners may ask
        // for it there.
        EXPECT_EQ(&figure, entity.GetFigure().Get());
        heard.push_back("figure " + entity.GetHexId());
    });
    // The hero is heard as itself and then its figure, the slime the other way round. A listener
    // that needs the figure of any fighter should therefore wait for the figure's event.
    const Ref<IEntity> hero = Spawner().SpawnPlayerEntity(Fighter("hero"), At("0,0"), 0);
    const Ref<IEntity> slime = Spawner().SpawnEntity(Fighter("slime"), 1, At("1,0"));
    EXPECT_THAT(heard, ElementsAre("0,0", "figure 0,0", "figure 1,0", "1,0"));
    EXPECT_EQ(hero->Object().Name(), "PlayerObject");
    EXPECT_EQ(hero->Object().Layer(), GameConfigurations::SelfLayer);
    EXPECT_EQ(slime->Object().Name(), "slime");

    heard.clear();
    // Adds to the earlier subscription of the same listener and does not replace it, so the figure
    // is still written to `heard`. The new check shows that the tracked player is set before the
    // figure is announced.
    Spawner().OnEntitySkinSpawned.Subscribe(&listener, [&](IEntity& entity, EntityFigure&) {
        EXPECT_EQ(Find<MatchPlayerSkills>()->GetTrackedPlayer().Get(), &entity) << "followed before it is shown";
    });
    Spawner().SpawnSkinnedPlayerEntity(Fighter("apprentice"), {}, "2,0", 0);
    EXPECT_THAT(heard, ElementsAre("2,0", "figure 2,0")) << "the introduction's hero is a hero too";
}

TEST_F(EntitySpawnerTest, ASummonActsNextCountsForNothingAndIsFollowed) {
    LoadBoard();
    PlaceHero("0,0");
    const IEntity& enemy = PlaceDummy("7,5");
    StartMatch();
    const Ref<IEntity> summon = Spawner().SpawnSummon(Fighter("slime"), At("1,0"), 0, 0, 42);

    // The hero has id 0, the enemy 1 and the summon 2. The summon is put right behind the hero
    // whose turn it is, ahead of the enemy.
    EXPECT_THAT(Match().AliveEntityIds(), ElementsAre(0, 2, 1));
    EXPECT_TRUE(enemy.MustKill());
    // A summon need not be killed to win, unlike the dummy.
    EXPECT_FALSE(summon->MustKill());

    Tracked listener;
    int heard = 0;
    // The subscription is to the shared listener and not to either fighter. Hearing both changes
    // shows that a summon made in the middle of a match is hooked up as well.
    Find<EntitiesListener>()->OnHPChanged.Subscribe(&listener, [&] { ++heard; });
    summon->GetHitpoints()->IncreaseHP(-1, DamageType::Neutral);
    enemy.GetHitpoints()->IncreaseHP(-1, DamageType::Neutral);
    EXPECT_EQ(heard, 2);
}

TEST_F(EntitySpawnerTest, SummonsAreTrackedBySummonerAndSkillUntilTheyDie) {
    LoadBoard();
    PlaceHero("0,0");
    IEntity& enemy = PlaceDummy("7,5");
    StartMatch();
    const Ref<SummonTracker> tracker = Find<SummonTracker>();
    // Ids follow the order of spawning: 2 and 3 for these slimes, 4 for the hero spawned as a
    // summon and 5 for the enemy's slime. The last number of the call is the skill, by which the
    // tracker tells the two slimes apart.
    const Ref<IEntity> first = Spawner().SpawnSummon(Fighter("slime"), At("1,0"), 0, 0, 42);
    const Ref<IEntity> second = Spawner().SpawnSummon(Fighter("slime"), At("2,0"), 0, 0, 43);
    Spawner().SpawnSummon(Fighter("hero"), At("3,0"), 0, 0, 42);
    Spawner().Summon(At("4,0"), enemy, Fighter("slime"));

    // The summoned hero is missing from the list although it was spawned for the same summoner.
    // The enemy's slime is missing because it belongs to another summoner.
    EXPECT_THAT(tracker->GetAliveSummons(0), ElementsAre(first, second));
    EXPECT_THAT(tracker->GetAliveSummons(42, 0), ElementsAre(first));

    // The enemy is no summon, so the tracker must leave it alone.
    tracker->KillSummon(&enemy, false);
    tracker->KillSummon(first, false);
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_THAT(tracker->GetAliveSummons(0), ElementsAre(second));

    // Recorded from here on, so that the line of the single kill above does not count.
    const Log::Recorder log;
    tracker->KillAllSummons();
    WaitSeconds(1.2f);
    // The fighter with id 4 outlives the sweep, since the tracker never listed it. The enemy's
    // slime, id 5, is gone, so the sweep covers every summoner.
    EXPECT_THAT(Match().AliveEntityIds(), ElementsAre(0, 4, 1));
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("KillSummon"))))
        << "all summons go without a word each";
}

TEST_F(EntitySpawnerTest, ASummonGoneWithoutADeathIsSkippedWithAWarning) {
    LoadBoard();
    PlaceHero("0,0");
    StartMatch();
    const Ref<SummonTracker> tracker = Find<SummonTracker>();
    const Ref<IEntity> gone = Spawner().SpawnSummon(Fighter("slime"), At("1,0"), 0, 0, 42);
    const Ref<IEntity> kept = Spawner().SpawnSummon(Fighter("slime"), At("2,0"), 0, 0, 42);
    // Destroying the object directly bypasses its hitpoints, so no death is raised and the tracker
    // keeps an entry whose entity is null. The reference reads as empty after the next step.
    gone->Object().Destroy();
    Step();
    ASSERT_FALSE(gone);

    const Log::Recorder log;
    EXPECT_THAT(tracker->GetAliveSummons(42, 0), ElementsAre(kept));
    EXPECT_TRUE(log.Lines().empty()) << "the list of summons skips it silently";
    // A lookup by entity walks the entries and meets the null one first, which is what brings the
    // warning. It must pass on from there and still find the living summon.
    EXPECT_EQ(tracker->GetSummonData(kept->GetId())->SummonedEntity, kept);
    EXPECT_TRUE(tracker->HasEntity(*kept));
    EXPECT_THAT(
        log.Lines(),
        ElementsAre(testing::HasSubstr("[SummonTracker] GetSummonData: entity null: " + std::to_string(kept->GetId())),
                    testing::HasSubstr("[SummonTracker] HasEntity: Alive summons list has a null entity, "
                                       "delete? 0")));

    // A death takes out its own entry alone, passing the one that is gone with the same warning.
    const int keptId = kept->GetId();
    const Log::Recorder death;
    tracker->KillSummon(kept, false);
    WaitSeconds(1.2f);
    // The id was read before the kill because the reference empties once the dead fighter is taken
    // off. One entry is left in the count, that of the summon that vanished.
    EXPECT_THAT(death.Lines(),
                testing::IsSupersetOf(
                    {testing::HasSubstr("[SummonTracker] GetSummonData: entity null: " + std::to_string(keptId)),
                     testing::HasSubstr("[SummonTracker] UnRegisterSummon: (id: " + std::to_string(keptId) +
                                        ") (Alive Summons: 1)")}));
}

// Make throws a ContentError whose message names the field at fault: an unknown class, a maximum
// of 0 hitpoints, and a number in the list of equipment.
TEST_F(EntitySpawnerTest, AFaultyFighterIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Id": "a", "Class": "Nobody"})", "Class"},
        {R"({"Id": "a", "Class": "PlayerEntity", "MaxHP": 0})", "MaxHP"},
        {R"({"Id": "a", "Class": "PlayerEntity", "StaticEquipment": [7]})", "StaticEquipment"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { EntityTemplates::Make(ContentNode::Parse(test.first, "fighter")); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(test.second)));
    }
}

} // namespace

TEST_F(EntitySpawnerTest, AFightersTopIsAboveItsOwnTileWhereverItStands) {
    LoadBoard();
    for (const char* place : {"0,0", "6,4"}) {
        for (const char* fighter : {"hero", "slime", "god-zado"}) {
            const Ref<IEntity> entity = Spawner().SpawnEntity(Fighter(fighter), 0, At(place));
            // Taking the difference removes the tile from the result, so an error that grows with
            // the distance from the origin shows up on 6,4 even if it is hidden on 0,0.
            const Vec2 above = entity->GetHighestPosition() - entity->Object().Position();
            EXPECT_FLOAT_EQ(above.X, 0) << fighter << " on " << place;
            EXPECT_GT(above.Y, 0.5f) << fighter << " on " << place;
            // Frees the tile for the next fighter in the loop. The step lets the removal take
            // effect.
            entity->GetHitpoints()->RemoveFromMatch(true, true);
            Step();
        }
    }
}
