/*
 * Exercises pets, pet shards and companions through their managers, against a session that the
 * fixture logs in. The tests change something through a manager, then often call Relaunch and look
 * the object up again, so that the later checks show what outlived the first session. Requests
 * answered through a callback are turned into plain results by stepping the engine until the
 * answer arrives. Expected amounts are counted from what the fixture's account holds at login, so
 * a change to that account changes the numbers here.
 */
#include "hero/companions/CompanionsData.h"
#include "hero/pets/PetShards.h"
#include "hero/pets/Pets.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/gateway/BackendAPI.h"
#include "support/SessionTest.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class PetsAndCompanionsTest : public SessionTest, public Tracked {
protected:
    // The lookup result is dereferenced unchecked, so the number must belong to a known companion;
    // 4 asks for "companion_4". Calling this again after a Relaunch fetches the data afresh.
    static const CompanionData& Companion(int number) {
        return *Find<CompanionsData>()->GetCompanionData("companion_" + std::to_string(number));
    }

    // Hands the request a callback that fills the optional, then steps until it is filled. A
    // refusal is an answer of false; no answer at all also returns false, but fails the test as
    // well.
    bool Await(const std::function<void(Callback<bool>)>& ask) {
        std::optional<bool> result;
        ask({this, [&](bool success) { result = success; }});
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }
};

TEST_F(PetsAndCompanionsTest, HatchingGivesEachPetOfARarityOnce) {
    LogInWithAllManagers();
    std::vector<int> added;
    Find<Pets>()->OnNewPetAdded.Subscribe(this, [&](const Pet& pet) { added.push_back(pet.ID); });
    const Pet* first = Find<Pets>()->HatchPet(Rarity::Heroic);
    const Pet* second = Find<Pets>()->HatchPet(Rarity::Heroic);
    ASSERT_TRUE(first && second);
    // Two Heroic pets are left to win in this account, so the third hatch returns null and raises
    // no event, as the list of added ids then confirms.
    EXPECT_FALSE(Find<Pets>()->HatchPet(Rarity::Heroic));
    EXPECT_THAT(added, ElementsAre(first->ID, second->ID));
    Relaunch();
    // Entry 3 is the one whose Rarity reads 3: after two hatches its locked count is 0 and its
    // unlocked count is 2.
    EXPECT_EQ(Json::parse(Find<Pets>()->GetPetsLockedDataJSON())["Data"][3], (Json{{"Rarity", 3}, {"Value", 0}}));
    EXPECT_EQ(Json::parse(Find<Pets>()->GetPetsUnLockedDataJSON())["Data"][3]["Value"], 2);
}

TEST_F(PetsAndCompanionsTest, APetsUpgradeShowsWhatTheServerStored) {
    LogInWithAllManagers();
    const auto upgrade = [this](int id) {
        return Await([id](Callback<bool> done) { Find<Pets>()->UpgradePet(*Find<Pets>()->GetPet(id), done); });
    };
    const auto holdings = [] {
        return std::tuple(Find<Pets>()->GetPet(1)->Generation, Find<PetShards>()->GetShards(Rarity::Rare),
                          Find<PetShards>()->GetShards(Rarity::Epic));
    };
    EXPECT_TRUE(upgrade(1));
    EXPECT_TRUE(upgrade(1));
    EXPECT_FALSE(upgrade(1));
    // Two upgrades take the pet from generation 3 to 5. They cost 30 and 40 of the 80 Rare shards,
    // leaving 10, and bring 3 and 4 Epic ones, making 32 out of 25. The refused third attempt
    // moves none of the three values.
    EXPECT_EQ(holdings(), std::tuple(5, 80 - 30 - 40, 25 + 3 + 4));
    Relaunch();
    EXPECT_EQ(holdings(), std::tuple(5, 10, 32));

    const Pet& fox = *Find<Pets>()->GetPet(1);
    EXPECT_NE(fox.Portrait(), fox.GetPortrait(4));
    EXPECT_NE(fox.GetStats(9), fox.GetStats(10));
    // Stats stop changing at generation 10: 9 still differs from it, while 25 reads the same.
    EXPECT_EQ(fox.GetStats(25), fox.GetStats(10));
}

TEST_F(PetsAndCompanionsTest, OnlyAnOwnedPetIsSelectedAndSelectingItAgainLeavesItAtHome) {
    LogInWithAllManagers();
    Find<Pets>()->Select(*Find<Pets>()->GetPet(2));
    // Pet 16 is not owned, so asking for it leaves pet 2 selected.
    Find<Pets>()->Select(*Find<Pets>()->GetPet(16));
    // Selecting by id does not toggle: pet 2 is selected already and still is after the relaunch.
    // Passing the pet itself a second time, as further down, clears the selection.
    Find<Pets>()->Select(2);
    Relaunch();
    EXPECT_EQ(Find<Pets>()->GetSelectedPetId(), 2);
    Find<Pets>()->Select(*Find<Pets>()->GetPet(2));
    Relaunch();
    EXPECT_FALSE(Find<Pets>()->SelectedPet());
}

TEST_F(PetsAndCompanionsTest, AnOlderRecordOfPetsIsCarriedOver) {
    // A generation is all that follows the first 'g'; a pet named again is owned once, at its first generation.
    LogInWithAllManagers({{"UserData", {{"pets", "3g2_xg4_7_2g3g5_3g4_99g1_5g1"}}}});
    // The entries split at '_'. "3g2" gives pet 3 generation 2, "xg4" has no usable id, and "7"
    // has no generation and gets 1. In "2g3g5" the generation would be "3g5", which is no number,
    // so it gets 1 too. "3g4" repeats pet 3, and neither 99 nor 5 is carried over. The order of
    // the record is kept.
    EXPECT_EQ(Json::parse(Stored()["ReadOnlyData"]["pets"].get<std::string>()),
              Json::parse(R"({"Data": [{"Id": 3, "Generation": 2}, {"Id": 7, "Generation": 1},
                                       {"Id": 2, "Generation": 1}]})"));
}

TEST_F(PetsAndCompanionsTest, OnlyAStoredCountOfShardsIsLowered) {
    Json account = VeteranAccount();
    account["ReadOnlyData"].erase("pet_shards");
    LogInWithAllManagers(account);
    std::vector<std::pair<Rarity, int>> told;
    Find<PetShards>()->OnShardsUpdated.Subscribe(this,
                                                 [&](Rarity rarity, int count) { told.emplace_back(rarity, count); });
    // With no stored count there is nothing to lower, so this call raises no event. Adding 0
    // creates the count and reports 0, after which the same removal reports -3: a count is not
    // held at zero.
    Find<PetShards>()->RemoveShardsLocal(Rarity::Epic, 3);
    Find<PetShards>()->AddShardsLocal(Rarity::Epic, 0);
    Find<PetShards>()->RemoveShardsLocal(Rarity::Epic, 3);
    EXPECT_THAT(told, ElementsAre(std::pair(Rarity::Epic, 0), std::pair(Rarity::Epic, -3)));
}

TEST_F(PetsAndCompanionsTest, TwoCompanionsAtMostComeAlong) {
    LogInWithAllManagers();
    const auto selected = [] { return Find<CompanionsData>()->GetSelectedCompanionIds(); };
    // Companion 1 is along from the start, so selecting it again is refused; 7 takes the second
    // place, and 2 finds none free.
    EXPECT_FALSE(Find<CompanionsData>()->SelectCompanion(Companion(1)));
    EXPECT_TRUE(Find<CompanionsData>()->SelectCompanion(Companion(7)));
    EXPECT_FALSE(Find<CompanionsData>()->SelectCompanion(Companion(2)));
    // An empty list is ignored and does not clear the pair.
    Find<CompanionsData>()->ReplaceCompanions({});
    EXPECT_THAT(selected(), ElementsAre(1, 7));

    // Only 3 and 10 come out of this: 9 is passed over, the second 3 counts once, and 2 arrives
    // when both places are taken.
    Find<CompanionsData>()->ReplaceCompanions({3, 9, 3, 10, 2});
    Relaunch();
    EXPECT_THAT(selected(), ElementsAre(3, 10));
    // The call returns false once nobody is left, which ends the loop; no last companion is held
    // back.
    while (Find<CompanionsData>()->AbandonLastCompanion()) {
    }
    Relaunch();
    EXPECT_THAT(selected(), IsEmpty());
}

TEST_F(PetsAndCompanionsTest, AStoredLevelThatIsNotANumberIsReadAsZeroAndAMissingOneAsOne) {
    Json account = VeteranAccount();
    account["Inventory"] = {{{"ItemId", "companion_1"}, {"CustomData", {{"Level", "high"}}}},
                            {{"ItemId", "companion_2"}, {"CustomData", {{"Level", ""}}}},
                            {{"ItemId", "companion_3"}},
                            {{"ItemId", "companion_4"}, {"CustomData", {{"Level", 3}}}}};
    LogInWithAllManagers(account);
    std::vector<int> levels;
    for (const int number : {1, 2, 3, 4})
        levels.push_back(Companion(number).Level);
    // "high" is no number and gives 0, the entry without CustomData gives 1, and a plain 3 is
    // taken as it is.
    EXPECT_THAT(levels, ElementsAre(0, 1, 1, 3));
}

TEST_F(PetsAndCompanionsTest, ACompanionCanBeRaisedTheMomentItIsWon) {
    LogInWithAllManagers();
    const int gold = Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft);
    EXPECT_TRUE(CompanionCatalog::Instance().Find(4)->Obtain());
    // A companion is won once, so a second Obtain answers false.
    EXPECT_FALSE(CompanionCatalog::Instance().Find(4)->Obtain());
    // The three upgrades lead from level 1 to levels 2, 3 and 4, and the third skill opens at
    // level 4.
    for (const size_t skills : {2, 2, 3}) {
        EXPECT_TRUE(
            Await([](Callback<bool> done) { Find<CompanionsData>()->UpgradeCompanionLevel(Companion(4), done); }));
        EXPECT_EQ(Companion(4).GetUnlockedSkills().size(), skills);
    }
    EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft), gold - 900);
    Relaunch();
    EXPECT_EQ(Companion(4).Level, 4);
    EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft), gold - 900);
}

TEST_F(PetsAndCompanionsTest, TwoStepsAskedAtOnceRaiseACompanionTwoLevels) {
    LogInWithAllManagers();
    const int gold = Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft);
    EXPECT_TRUE(CompanionCatalog::Instance().Find(4)->Obtain());
    // Waits until the requests that winning the companion started are done, so that just the two
    // upgrades are under way below.
    EXPECT_TRUE(StepUntil([] { return Find<BackendAPI>()->GetDataRequests() == 0; }));
    std::vector<bool> results;
    // No frame is stepped between the two calls, so the second is asked without waiting for the
    // answer to the first.
    for (int step = 0; step < 2; ++step)
        Find<CompanionsData>()->UpgradeCompanionLevel(Companion(4),
                                                      {this, [&](bool success) { results.push_back(success); }});
    EXPECT_TRUE(StepUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(Companion(4).Level, 3);
    Relaunch();
    EXPECT_EQ(Companion(4).Level, 3);
    // Both steps are paid for at their own price, 500 together. Three steps cost 900 in the test
    // above, so the third one alone is 400.
    EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft), gold - 500);
}

} // namespace
