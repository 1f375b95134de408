/*
 * Follows statuses from being applied, through their ticks, to their removal. Stacks of one type
 * add up under a cap, change the holder's stats while they last, and tick at the start of the
 * holder's turn or around a skill, depending on the type. Most tests lay statuses on through the
 * holder, then pass turns or raise the launcher's event by hand, and read hitpoints, points,
 * position or the log. The drawn fixture ticks a single aura made from a text, without a turn.
 */
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/statuses/StatusClasses.h"
#include "entities/statuses/Statuses.h"
#include "match/referee/SingleplayerMatchState.h"
#include "skills/launch/ISkillLauncher.h"
#include "support/BoardTest.h"

#include <fmt/format.h>

namespace {

using enum StatusType;

/// Two heroes who take their turns in the order first, second, and an enemy.
class EntityStatusesTest : public BoardTest, public Tracked {
protected:
    EntityStatusesTest() {
        LoadBoard();
        m_First = &PlaceHero("0,0");
        m_Second = &PlaceHero("1,0");
        m_Enemy = &PlaceDummy("2,0");
    }

    static int Lost(const Ref<IEntity>& entity) { return entity->GetHitpoints()->GetLost(); }

    // A status that is not on has no data at all, so null is read as 0 stacks.
    static int StacksOf(const Ref<IEntity>& entity, StatusType type) {
        const StatusData* data = entity->GetStatuses()->GetStatusData(type);
        return data ? data->GetStacks() : 0;
    }

    Ref<IEntity> m_First, m_Second, m_Enemy;
};

TEST_F(EntityStatusesTest, AStatusLastsItsDurationInTurnsOfItsHolder) {
    // Applied before the match begins, to show that the setup costs it none of its turns.
    m_Enemy->GetStatuses()->Apply({Burn});
    StartMatch();
    m_Second->GetStatuses()->Apply({Burn});
    // By now the first hero's turn in this round is over, so the Burn laid on it next has to wait
    // a whole round for its first tick.
    PassUntilTurnOf(*m_Second);
    m_First->GetStatuses()->Apply({Burn});
    for (int round = 0; round < 4; ++round)
        PassUntilTurnOf(*m_First), PassUntilTurnOf(*m_Second);

    // Laid on before the match, before the holder's turn and after it: two ticks of 4 each time.
    for (const Ref<IEntity>& holder : {m_Enemy, m_Second, m_First}) {
        EXPECT_EQ(Lost(holder), 8);
        EXPECT_EQ(StacksOf(holder, Burn), 0);
    }
}

TEST_F(EntityStatusesTest, StacksAreCappedAndTheirStatsAllComeBack) {
    StartMatch();
    const Ref<IEntityStatuses> statuses = m_First->GetStatuses();
    int added = 0;
    statuses->OnStackAdded.Subscribe(this, [&] { ++added; });
    // Nine stacks and the two added below would make 11, but Sight stops at 10. With 1 range for
    // each stack the range is 10.
    statuses->Apply(StatusData::ConvertToList(Sight, 9));
    statuses->Apply({Poison});
    statuses->AddStacks(2);
    // Each application is told of, at the cap too, but stacks added to what is on are not.
    statuses->Apply({Sight});
    // Nine for the list, one for Poison and one for the last Sight, which is told of though it
    // adds no stack.
    EXPECT_EQ(added, 11);
    EXPECT_EQ(m_First->GetStats()->GetRange(), 10);
    EXPECT_EQ(m_First->GetStats()->GetStaticStats().Range, 0);

    // Each mention takes one stack, so Sight goes from 10 to 8. Burn is not on and is passed over.
    statuses->RemoveStacks({Sight, Burn, Sight});
    EXPECT_EQ(m_First->GetStats()->GetRange(), 8);
    // Without a type, the number is taken from every status: Sight goes from 8 to 5 and Poison,
    // which had 3, ends.
    statuses->RemoveStacks(3);
    EXPECT_EQ(std::pair(StacksOf(m_First, Sight), StacksOf(m_First, Poison)), std::pair(5, 0));
    // Asking for 7 of 5 stacks removes what is there. The stats must come back by the 5 that were
    // on and not by the 7, or the range would fall below 0.
    statuses->RemoveStacks(Sight, 7);
    EXPECT_EQ(m_First->GetStats()->GetRange(), 0);
    EXPECT_TRUE(statuses->GetStatusesData().empty());
}

TEST_F(EntityStatusesTest, EveryRemovalIsToldOfAndAnEndedStatusIsGoneByThen) {
    StartMatch();
    const Ref<IEntityStatuses> statuses = m_First->GetStatuses();
    statuses->Apply({Poison, Poison, Poison, Shield});
    std::vector<std::pair<StatusType, bool>> told;
    statuses->OnStacksRemoved.Subscribe(this, [&](IEntity&, StatusType type, const StacksRemovedResult&) {
        // Looks the status up inside the event, to catch one that has ended but can still be
        // found.
        told.emplace_back(type, statuses->GetStatusData(type) != nullptr);
    });
    statuses->RemoveStacks(2);
    // Shield had one stack and is told of as gone. Poison keeps one of three and is still there
    // when its removal is told.
    EXPECT_THAT(told, testing::ElementsAre(std::pair(Shield, false), std::pair(Poison, true)));
    EXPECT_EQ(StacksOf(m_First, Poison), 1);
}

TEST_F(EntityStatusesTest, TurnStartTicksRunInOrderOfApplication) {
    const Ref<IEntity> farEnemy = &PlaceDummy("4,0");
    StartMatch();
    // Makes room for the Blessing, which could restore nothing at full hitpoints.
    m_Second->GetHitpoints()->IncreaseHP(-50, DamageType::Neutral);
    m_Second->GetStatuses()->Apply({Freeze, Freeze, Freeze, Fear, Fear, Speed, Speed, Blessing, Discharge, Discharge});
    PassUntilTurnOf(*m_Second);

    // Three stacks of Freeze take 30 from 100, then two of Fear take 20% of the remaining 70,
    // which leaves 56. The other order would give 100 - 20 - 30 = 50.
    EXPECT_EQ(m_Second->GetCurrentAP(), 56);
    EXPECT_EQ(m_Second->GetCurrentMP(), 3);
    // One stack of Blessing restores 4 of the 50 lost.
    EXPECT_EQ(Lost(m_Second), 46);
    // Two stacks of Discharge deal 8 to the enemy on the next tile. The dummy at 4,0 is out of
    // reach, and the first hero is spared although it stands beside the holder.
    EXPECT_EQ(std::tuple(Lost(m_Enemy), Lost(farEnemy), Lost(m_First)), std::tuple(8, 0, 0));
}

TEST_F(EntityStatusesTest, BleedHurtsBeforeASkillAndDistortionTeleportsAfterIt) {
    StartMatch();
    m_First->GetStatuses()->Apply({Bleed, Bleed, Distortion});

    // The launcher raises its event before and after a skill. Raising it by hand separates the two
    // moments without a real skill, whose own effects would blur the numbers. Two stacks of Bleed
    // deal 4 in the first, and nothing more in the second.
    m_First->GetLauncher()->OnLaunched.Raise({.IsBefore = true});
    EXPECT_EQ(std::pair(Lost(m_First), m_First->GetHexId()), std::pair(4, std::string("0,0")));
    m_First->GetLauncher()->OnLaunched.Raise({.IsBefore = false});
    EXPECT_EQ(Lost(m_First), 4);
    EXPECT_NE(m_First->GetHexId(), "0,0");
}

TEST_F(EntityStatusesTest, EachStackAddedEachSkillTickAndEachRemovalIsLogged) {
    StartMatch();
    const Log::Recorder log;
    m_First->GetStatuses()->Apply({Bleed, Bleed, Speed});
    m_First->GetLauncher()->OnLaunched.Raise({.IsBefore = true});
    m_First->GetStatuses()->RemoveStacks({Bleed});

    std::vector<std::string> lines = log.Lines();
    // Keeps the lines of the statuses alone, as other parts of the match may log in between.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[Statuses]"); });
    // Adding logs a line for each stack, while the tick logs one line for both stacks of Bleed.
    // Speed has nothing to do at a launch and stays silent.
    EXPECT_THAT(lines, testing::ElementsAre("[Statuses] AddStack: Bleed", "[Statuses] AddStack: Bleed",
                                            "[Statuses] AddStack: Speed", "[Statuses] TriggerSkillLaunched: Bleed",
                                            "[Statuses] RemoveStacks: Bleed|1"));
}

TEST_F(EntityStatusesTest, VertigoTeleportsAtTheStartOfItsHoldersTurnOnly) {
    StartMatch();
    const std::string place = m_Second->GetHexId();
    m_Second->GetStatuses()->Apply({Vertigo});
    // This is the moment at which Distortion would throw its holder, so it shows that Vertigo does
    // not share that trigger.
    m_Second->GetLauncher()->OnLaunched.Raise({.IsBefore = false});
    EXPECT_EQ(m_Second->GetHexId(), place);

    PassUntilTurnOf(*m_Second);
    EXPECT_NE(m_Second->GetHexId(), place);
}

TEST_F(EntityStatusesTest, ATickThatKillsItsHolderLetsTheRestOfItsTicksFollowAndTheTurnMoveOn) {
    // A second enemy, so that the death of the first does not leave the heroes without an opponent
    // and the turns can go on.
    PlaceDummy("7,5");
    StartMatch();
    // Leaves 1 hitpoint, so that the first tick already kills.
    m_Enemy->GetHitpoints()->IncreaseHP(-99, DamageType::Neutral);
    m_Enemy->GetStatuses()->Apply({Poison, Blessing, Burn});
    const Tracked listener;
    std::vector<int> changes;
    m_Enemy->GetHitpoints()->OnHPChanged.Subscribe(
        &listener, [&](const HpUpdateData& change) { changes.push_back(change.Difference); });
    PassUntilTurnOf(*m_Second);
    PassUntilTurnOf(*m_First);

    // The reference is empty, so the dead fighter was taken off and did not hold up the turns.
    EXPECT_FALSE(m_Enemy);
    // The poison kills, the blessing brings back no one who is dying, and the burn still bites.
    EXPECT_THAT(changes, testing::ElementsAre(-3, -4));
    EXPECT_EQ(Match().Round(), 2);
}

TEST_F(EntityStatusesTest, TheImmuneTakeNothing) {
    // The immunity comes from the template, so the fighter is made from a text of its own.
    IEntity& golem = Place(R"({"Id": "golem", "Class": "PlayerEntitySkilled", "IsImmune": true})", "5,5", 0);
    golem.GetStatuses()->Apply({Poison, Strength});
    EXPECT_TRUE(golem.GetStatuses()->GetStatusesData().empty());
}

TEST_F(EntityStatusesTest, DescriptionsCountTheStacks) {
    const std::pair<StatusType, std::string> cases[] = {
        {Bleed, "Deal 6   damage when using a skill for 2 turns"},
        {Blessing, "Restore 12   for 3 turns"},
        {Freeze, "-30   for 2 turns"},
        {Root, "-2   for 1 turns"},
        {Fear, "Reduce   by 30% for 2 turns"},
        {Strength, "+24%   for 2 turns"},
        {Reveal, "Exposed to skills that hunt the revealed for 3 turns"},
        // The two teleports say when they throw their holder.
        {Distortion, "Teleport to a random tile when using any skill for 2 turns"},
        {Vertigo, "Teleport to a random tile at start of turn for 2 turns"},
    };
    // For three stacks the numbers are multiplied, so Bleed's 2 for each stack reads 6, while the
    // duration stays that of one. Markup::Plain drops the icons, and the wide gaps in the expected
    // texts are where they stood.
    for (const auto& [type, text] : cases)
        EXPECT_EQ(Markup::Plain(Statuses::Instance().GetStatus(type).GetDescription(3)), text);
}

/// A hero alone on a drawn board, with its enemy out of reach of any aura.
class DrawnStatusesTest : public BoardTest {
protected:
    DrawnStatusesTest() : BoardTest(true) {
        LoadBoard();
        m_Holder = &PlaceHero("2,2");
        PlaceDummy("7,5");
        StartMatch();
    }

    /// Where effects are playing just after one tick of an aura, drawn with `picture`, which may be none.
    std::vector<Vec2> PulsesOfAura(const std::string& picture) const {
        // The doubled braces come out of fmt::format as single ones. The one plain pair, at
        // TickEffect, receives the picture.
        constexpr auto kAura = R"({{"StatusType": "Discharge", "Class": "DamageOthersStatus", "Category": "Buff",
            "Duration": 2, "DamagePerStack": 4, "DamageType": "Magical", "TickAoE": 2, "TickAudio": "storm",
            "Icon": "glyph/focused-lightning:gold", "Color": "#fff07a", "TickEffect": "{}"}})";
        const std::unique_ptr<const Status> aura = ReadStatus(ContentNode::Parse(fmt::format(kAura, picture), "aura"));
        // Ticks the status directly with one stack. It is never applied to the holder, so no later
        // turn can tick it again.
        aura->Tick({*m_Holder, aura->TriggerType, false, 1});
        std::vector<Vec2> places;
        // Collects every effect on the board, so the places include any left by an earlier call.
        for (const Ref<WorldEffect>& effect : FindAll<WorldEffect>())
            places.push_back(effect->Object().Position());
        return places;
    }

    Ref<IEntity> m_Holder;
};

TEST_F(DrawnStatusesTest, AnAurasPulseStartsAboveItsHolderAndOnlyWhenItHasAPicture) {
    // The call without a picture has to come first, since the other leaves its effect on the
    // board.
    EXPECT_THAT(PulsesOfAura(""), testing::IsEmpty());
    EXPECT_THAT(PulsesOfAura("effects/aura:flame=gold"),
                testing::ElementsAre(m_Holder->Object().Position() + Vec2(0, 0.4f)));
}

} // namespace
