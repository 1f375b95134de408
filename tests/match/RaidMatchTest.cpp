/*
 * Plays raids room by room and checks how the hero moves between rooms, when a raid is won or
 * lost, and that a raid's mechanics hold. A test enters a raid by index or by mechanic, then uses
 * AdvanceTo to kill its way to the room it is about. Room numbers come from the RaidMatchManager
 * and are compared with the room data of the raid catalogue.
 */
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "match/finish/MatchFinish.h"
#include "match/raid/RaidMatchManager.h"
#include "modes/raids/Raids.h"
#include "skills/ScriptableSkill.h"
#include "skills/launch/ISkillLauncher.h"
#include "support/ModeMatchTest.h"

namespace {

class RaidMatchTest : public ModeMatchTest {
protected:
    void SetUp() override { LogInVeteran(); }

    void Enter(int raid) {
        Find<Raids>()->LaunchRaid(Raids::GetRaids().at(raid));
        AwaitNextMatch();
    }

    // Enters the first raid that lists the mechanic. The search result is used unchecked, so some
    // raid must have it, and the raid's Id is passed on as an index, so Ids must equal positions
    // in the list.
    void EnterWith(RaidMechanic mechanic) {
        const auto hasIt = [mechanic](const Raid& raid) { return std::ranges::count(raid.Mechanics, mechanic) > 0; };
        Enter(std::ranges::find_if(Raids::GetRaids(), hasIt)->Id);
    }

    /// Clears the rooms before that one.
    void AdvanceTo(int room) {
        // Starting in room 1, AdvanceTo(4) clears rooms 1, 2 and 3. A room that has been reached
        // already needs no pass. Waiting for Free as well as for the number matters, because the
        // number changes before the new room is ready.
        for (int next = Room() + 1; next <= room; ++next) {
            KillEnemies();
            ASSERT_TRUE(StepUntil([=] { return Room() == next && Match().PlayState() == MatchPlayState::Free; }));
        }
    }

    static int Room() { return Find<RaidMatchManager>()->CurrentRoom(); }
};

TEST_F(RaidMatchTest, LeadsTheWoundedHeroIntoTheNextRoomWithoutSummons) {
    Enter(0);
    Find<EntitySpawner>()->Summon(*Find<HexMapCreator>()->GetHex("0,0"), Hero(),
                                  EntityTemplates::Instance().Get("summon-wolf"));
    Hero().GetHitpoints()->IncreaseHP({.Amount = -40, .IsPiercing = true});
    const int hp = Hero().GetHitpoints()->GetCurrent();
    AdvanceTo(2);

    const RaidRoomData& room = Raids::GetRaids()[0].GetRoom(2);
    EXPECT_EQ(Hero().GetHexId(), room.PlayerSpawnHexId);
    EXPECT_EQ(Hero().GetHitpoints()->GetCurrent(), hp);
    // The one extra is the hero; a wolf that came along would make it two.
    EXPECT_EQ(Match().GetAliveEntities().size(), room.Enemies.size() + 1);
    EXPECT_EQ(Enemies().front()->GetHexId(), room.Enemies.front().SpawnHexId);
    AwaitMyTurn();
    EXPECT_EQ(Room(), 2);
}

TEST_F(RaidMatchTest, TheHeroIsTeleportedToEachEntranceEvenWhenItStandsThereAlready) {
    Enter(0);
    const std::string entrance = Raids::GetRaids()[0].GetRoom(2).PlayerSpawnHexId;
    Hex* hex = Find<HexMapCreator>()->GetHex(entrance);
    ASSERT_TRUE(hex && hex->IsFree());
    // With the hero on the entrance beforehand, his position proves nothing, and the recorded cast
    // has to show the teleport.
    Hero().GetMovement()->TeleportTo(*hex);
    std::vector<int> casts;
    Hero().GetLauncher()->OnLaunched.Subscribe(Find<RaidMatchManager>().Get(), [&](const SkillLaunchData& cast) {
        // Counts the announcement made before a cast, so that a later one for the same cast is not
        // taken for a second.
        if (cast.IsBefore)
            casts.push_back(cast.Skill->ID);
    });
    AdvanceTo(2);
    EXPECT_EQ(casts, std::vector{RaidCatalog::Get().TeleportSkill->ID});
    EXPECT_EQ(Hero().GetHexId(), entrance);
}

TEST_F(RaidMatchTest, IsWonWithTheLastRoomEvenByAHeroWhoFallsWithIt) {
    Enter(1);
    AdvanceTo(10);
    KillEverybody();
    EXPECT_TRUE(AwaitVerdict());
    EXPECT_FALSE(Find<MatchFinish>()->MatchRewards.empty());
    ExpectExperienceGained(1800);
}

TEST_F(RaidMatchTest, IsLostByAHeroWhoFallsWithAnEarlierRoomOrOnTheWayToTheLast) {
    Enter(0);
    AdvanceTo(4);
    // Falling together with the enemies loses in room 4, though rewards and 160 experience are
    // still paid.
    KillEverybody();
    EXPECT_FALSE(AwaitVerdict());
    EXPECT_FALSE(Find<MatchFinish>()->MatchRewards.empty());
    ExpectExperienceGained(160);

    Enter(0);
    AdvanceTo(9);
    KillEnemies();
    // Waits for the number alone, unlike AdvanceTo, so that the hero dies before the enemies of
    // room 10 appear. The five seconds further down show that they do not turn up after the loss.
    ASSERT_TRUE(StepUntil([] { return Room() == 10; }));
    Kill(Hero());
    EXPECT_FALSE(AwaitVerdict());
    WaitSeconds(5);
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(RaidMatchTest, EnforcesEachMechanicInLaterRoomsToo) {
    EnterWith(RaidMechanic::ImmuneToDurationSkills);
    // Moving on first brings in enemies that spawned after the raid began, which must be bound by
    // the mechanic too.
    AdvanceTo(2);
    for (const Ref<IEntity>& entity : Match().GetAliveEntities()) {
        entity->GetStatuses()->Apply({StatusType::Poison});
        // Poison has to take hold on the player and on nobody else.
        EXPECT_EQ(entity->GetStatuses()->IsActive(StatusType::Poison), entity->IsPlayer());
    }

    EnterWith(RaidMechanic::NoHealing);
    AdvanceTo(2);
    for (const Ref<IEntity>& entity : Match().GetAliveEntities())
        EXPECT_LT(entity->GetStats()->GetHealAmount(), -50);

    EnterWith(RaidMechanic::ApplyStatusAtTurnStart);
    EXPECT_FALSE(Hero().GetStatuses()->GetStatusesData().empty());
}

} // namespace
