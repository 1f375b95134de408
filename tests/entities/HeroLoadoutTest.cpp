/*
 * Takes what a player owns, such as gear, orbs, a pet and companions, into a match and checks what
 * arrives there. Each test logs in, changes the account's belongings through their managers, and
 * then spawns the hero, since the loadout is read at the spawn. The name of the scene decides what
 * counts: a draft shows the gear but ignores its stats and the pet. The later tests start the
 * match and watch orbs and the pet act in it, and the last looks at the orb ids drawn from an
 * account.
 */
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/figure/EntityFigure.h"
#include "entities/orbs/EntityEquipmentOrbs.h"
#include "entities/pet/EntityPet.h"
#include "entities/pet/MatchPetFigure.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "hero/barber/Barber.h"
#include "hero/companions/CompanionsData.h"
#include "hero/pets/Pets.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableItems.h"
#include "match/referee/SingleplayerMatchState.h"
#include "skills/pets/PetSkillLauncher.h"
#include "support/BoardTest.h"
#include "support/SessionTest.h"

namespace {

// Each copy of this orb raises the maximum by 10, and the leech orb gives back 10 for a hit of
// 100, as the test of the orbs works out.
constexpr int kVigorOrb = 3;
constexpr int kLeechOrb = 43;

/// A new player's hero against a dummy.
class HeroLoadoutTest : public WithSession<BoardTest> {
protected:
    // An empty account, so whatever a hero carries was put there by the test itself.
    HeroLoadoutTest() { LogInWithAllManagers(nlohmann::json::object()); }

    // May be called again within a test: it loads a new board and replaces both fighters, which is
    // how a changed loadout is picked up.
    void SpawnHero(std::string sceneName = "Game_Adventure") {
        LoadBoard(
            {}, [](SceneBuilder& scene) { scene.Add<PetSkillLauncher>(); }, std::move(sceneName));
        m_Hero = Find<EntitySpawner>()->SpawnPlayerEntity(EntityTemplates::Instance().Get("hero"), At("0,0"), 0);
        // The large pool lets the dummy outlast several hits of 100.
        m_Enemy = &PlaceDummy("1,0", 1000);
    }

    static const WearableItem& WearArmour() {
        const auto& kinds = Find<WearableItems>()->GetAll();
        // Picks body armour that raises hitpoints, so that its effect can be measured, and that
        // has no orbs of its own, which would add effects the tests do not count. The result is
        // used without a check, so the content must hold such a piece.
        const WearableItem& armour = *std::ranges::find_if(kinds, [](const WearableItem& kind) {
            return kind.Slot == WearableSlot::Body && kind.Stats.Base.MaxHP > 0 && kind.StaticOrbIds.empty();
        });
        // The piece has to be in the inventory before it is put on.
        Find<Inventory>()->AddItem(armour);
        Find<Equipment>()->EquipItem(armour);
        return armour;
    }

    static const Pet& TakePet() {
        const Pet& pet = *Find<Pets>()->HatchPet(Rarity::Common);
        // Hatching alone does not bring a pet into a match. It has to be the selected one.
        Find<Pets>()->Select(pet.ID);
        return pet;
    }

    Ref<IEntity> m_Hero, m_Enemy;
};

TEST_F(HeroLoadoutTest, GearAndPetShowAndCount) {
    const WearableItem& armour = WearArmour();
    // Worked out from the managers before the spawn, so it is independent of what the hero
    // reports.
    ObscuredStats expected = Find<Equipment>()->GetStats();
    expected.Add(TakePet().GetCurrentStats());
    SpawnHero();
    StartMatch();

    EXPECT_THAT(m_Hero->GetFigure()->GetLook().Sprite, testing::HasSubstr(armour.WearableSprites.front().Sprite));
    EXPECT_EQ(m_Hero->GetStats()->GetStaticStats(), expected);
    // The hero's own 100 hitpoints plus those of gear and pet, and filled to the new maximum.
    EXPECT_EQ(m_Hero->GetHitpoints()->GetCurrent(), 100 + expected.MaxHP);
    EXPECT_EQ(m_Hero->GetStats()->GetGearScore(), Find<Equipment>()->GetGearScore());

    ASSERT_TRUE(Find<MatchPetFigure>());
    // Gives the pet time to settle at its place beside the hero before the distance is measured.
    WaitSeconds(10);
    const Vec2 beside = Find<MatchPetFigure>()->Object().Position() - m_Hero->Object().Position();
    EXPECT_NEAR(beside.X, 0.8f, 0.05f) << "the pet floats beside its owner, up and to the right";
    EXPECT_NEAR(beside.Y, 0.8f, 0.05f);
    // The pet has to leave with its owner, though nothing removes it directly.
    m_Hero->GetHitpoints()->RemoveFromMatch(false, true);
    Step(3);
    EXPECT_FALSE(Find<MatchPetFigure>());
}

TEST_F(HeroLoadoutTest, TheHeroHoldsItsWeaponAsTheWeaponsFirstPlaceSays) {
    const WearableItem& bow = *Find<WearableItems>()->GetItem("1303");
    // The test rests on the first sprite of this item being a bow, so it stops here if the content
    // has changed.
    ASSERT_EQ(bow.WearableSprites.front().Slot, WearableEquipSlot::MainHandBow);
    Find<Inventory>()->AddItem(bow);
    Find<Equipment>()->EquipItem(bow);
    SpawnHero();
    EXPECT_EQ(m_Hero->GetFigure()->GetStance(), WeaponStance::Bow);
    EXPECT_THAT(m_Hero->GetFigure()->GetLook().Sprite, testing::HasSubstr(bow.WearableSprites.front().Sprite));

    Find<Equipment>()->UnEquipItem(bow);
    // Taking the bow off does not reach a hero who is already on the board, hence the new spawn.
    SpawnHero();
    EXPECT_EQ(m_Hero->GetFigure()->GetStance(), WeaponStance::Sword) << "empty hands fight as with a sword";
}

TEST_F(HeroLoadoutTest, InADraftGearIsOnlyWornAndThePetStaysHome) {
    const WearableItem& armour = WearArmour();
    TakePet();
    SpawnHero("Game_Draft");
    StartMatch();

    EXPECT_THAT(m_Hero->GetFigure()->GetLook().Sprite, testing::HasSubstr(armour.WearableSprites.front().Sprite));
    // The armour raises hitpoints and a pet is selected, so empty stats show that both were left
    // out.
    EXPECT_EQ(m_Hero->GetStats()->GetStaticStats(), ObscuredStats());
    EXPECT_FALSE(Find<MatchPetFigure>());
}

TEST_F(HeroLoadoutTest, TheVoiceFollowsTheLookThatIsAppliedNotThePlayers) {
    SpawnHero();
    const Ref<EntityEquipment> equipment = m_Hero->Get<EntityEquipment>();
    std::vector<std::string> told;
    const Tracked listener;
    equipment->OnSkinSet.Subscribe(&listener,
                                   [&](IEntity& entity, EntityFigure&) { told.push_back("skin " + entity.GetName()); });
    equipment->OnEquipmentSet.Subscribe(&listener, [&] { told.emplace_back("gear"); });
    CharacterVisuals other = Find<Barber>()->CurrentVisuals;
    // Turns the gender into the one the player does not have. If the figure still took it from the
    // player, the check below would fail.
    other.Hair.Gender = other.Hair.Gender == Gender::Male ? Gender::Female : Gender::Male;
    // A new skin raises its own event alone and new gear the other, so a listener can tell them
    // apart.
    equipment->SetSkin(other);
    EXPECT_EQ(m_Hero->GetFigure()->GetGender(), other.Hair.Gender);
    equipment->SetEquipment({});
    EXPECT_THAT(told, testing::ElementsAre("skin " + m_Hero->GetName(), "gear"));
}

TEST_F(HeroLoadoutTest, APetsCastHoldsTheTurnForASecond) {
    TakePet();
    SpawnHero();
    Tracked listener;
    std::vector<std::pair<MatchPetState, bool>> states;
    // A chance of 1 makes the cast certain. It must be set before the match starts, as the pet
    // casts at the start of the turn.
    m_Hero->Get<EntityPet>()->SkillChancePercentage = 1;
    m_Hero->Get<EntityPet>()->OnStateChanged.Subscribe(&listener, [&](MatchPetState state) {
        // Asks for the action inside the event. The hold must be in place when the cast is told,
        // and be lifted before the pet is told to be idle again.
        states.emplace_back(state, Match().HasActions(SyncedAction::PetAbilityLaunch));
    });
    StartMatch();

    EXPECT_THAT(states,
                testing::ElementsAre(std::pair(MatchPetState::Ability, true), std::pair(MatchPetState::Idle, false)));
}

TEST_F(HeroLoadoutTest, OrbsFireOnceForEachCopyAndOnlyForDamageThatTheHeroDeals) {
    SpawnHero();
    const int baseHP = m_Hero->GetHitpoints()->GetMax();
    // Vigor is worn twice and fires for each copy, which gives the 20 below. The id 9999 belongs
    // to no orb and is skipped without harm to those after it.
    m_Hero->Get<EntityEquipmentOrbs>()->SetOrbs({kVigorOrb, 9999, kVigorOrb, kLeechOrb});
    StartMatch();
    EXPECT_EQ(m_Hero->GetHitpoints()->GetMax(), baseHP + 20);

    const int hero = m_Hero->GetId();
    // Opens a gap of 50 that the leech can fill. The loss names the hero as its source, but a hit
    // on itself must not feed the orb.
    m_Hero->GetHitpoints()->IncreaseHP({-50, hero, DamageType::Physical, false, true});
    // Three updates that must not leech: neutral damage, damage that the dummy deals to itself,
    // and a heal.
    m_Enemy->GetHitpoints()->IncreaseHP({-100, hero, DamageType::Neutral});
    m_Enemy->GetHitpoints()->IncreaseHP({-100, m_Enemy->GetId(), DamageType::Physical});
    m_Enemy->GetHitpoints()->IncreaseHP({100, hero, DamageType::Magical});
    EXPECT_EQ(m_Hero->GetHitpoints()->GetLost(), 50);
    // Magical damage by the hero does count, and 100 of it gives 10 back, so 50 lost becomes 40.
    m_Enemy->GetHitpoints()->IncreaseHP({-100, hero, DamageType::Magical});
    EXPECT_EQ(m_Hero->GetHitpoints()->GetLost(), 40);
}

TEST_F(HeroLoadoutTest, TheFirstRoundsOrbsFireOnceAndOnlyForHeroesThatWereThereBeforeIt) {
    constexpr int kTranceOrb = 47;
    SpawnHero();
    m_Hero->Get<EntityEquipmentOrbs>()->SetOrbs({kTranceOrb});
    StartMatch();
    // Joins after the first round has begun, so it missed the moment at which its orb would fire.
    const Ref<IEntity> late =
        Find<EntitySpawner>()->SpawnPlayerEntity(EntityTemplates::Instance().Get("hero"), At("2,0"), 0);
    late->Get<EntityEquipmentOrbs>()->SetOrbs({kTranceOrb});
    // A referee that plays its first round again, as a lesson does.
    Match().OnRoundChanged.Raise(MatchState::FIRST_ROUND);
    const auto strength = [](const IEntity& entity) {
        const StatusData* status = entity.GetStatuses()->GetStatusData(StatusType::Strength);
        return status ? status->GetStacks() : 0;
    };
    // The round was told twice, and 3 stacks are the result of one firing. The second hero heard
    // the repeat with the orb on and still gets nothing.
    EXPECT_EQ(strength(*m_Hero), 3);
    EXPECT_EQ(strength(*late), 0);
}

TEST_F(HeroLoadoutTest, ACompanionFightsWithItsOwnNameStatsAndSkills) {
    const Companion& kind = CompanionCatalog::Instance().All().front();
    const Ref<CompanionsData> companions = Find<CompanionsData>();
    companions->AddCompanion(kind);
    // A copy of the data, so the values compared at the end do not depend on what selecting
    // changes.
    const CompanionData data = *companions->GetCompanionData(kind);
    companions->SelectCompanion(*companions->GetCompanionData(kind));

    SpawnHero("Game_QuickChallenge");
    // This scene allows no companions, although one is selected. The next spawn, in the default
    // scene, brings it.
    EXPECT_TRUE(m_Hero->GetCompanions().empty());
    SpawnHero();
    EXPECT_EQ(m_Hero->GetCompanions().size(), 1u);

    // Placed by the template's id alone, so the name, stats and skill must come from the player's
    // data for that companion.
    const IEntity& companion = Place(kind.TemplateId, "0,1", 0);
    EXPECT_EQ(companion.GetName(), kind.Name);
    EXPECT_EQ(std::pair(companion.GetHitpoints()->GetCurrent(), companion.GetCurrentAP()),
              std::pair(data.GetStats().MaxHP, data.GetStats().MaxAP));
    // The unlocked skill is put behind those that the companion has from its template.
    EXPECT_EQ(companion.GetSkills().back(), data.GetUnlockedSkills().front());
}

/// Online, these are the ids that the hero's orbs are sent by: an orb that this build no longer has would be one the
/// other client cannot fire.
class HeroOrbIdsTest : public WithSession<BoardTest> {};

TEST_F(HeroOrbIdsTest, OnlyOrbsThatExistGoOut) {
    nlohmann::json account = VeteranAccount();
    // The account has to be changed before the login, which reads it. Orb 4242 is listed as
    // crafted and is also set in an item, so nothing but its absence from the known orbs can keep
    // it out.
    account["ReadOnlyData"]["orbs"]["Data"].push_back({{"Id", 4242}, {"IsCrafted", true}});
    account["ReadOnlyData"]["item_orbs"] = "1007x3z_1113x4242z_";
    LogInWithAllManagers(account);
    EXPECT_THAT(EntityEquipmentOrbs::GetPlayerOrbIds(), testing::ElementsAre(kVigorOrb));
}

} // namespace
