/*
 * Exercises the player's collection without driving any screens: skills, avatars, builds, filters
 * and shards. Most tests log in with a chosen account, change something through the managers,
 * relaunch, and compare the managers with the backend's stored data. Two stores matter throughout,
 * the device's Prefs and the backend, and several tests turn on which of them wins after a
 * relaunch. Others call the static skill queries directly and need no login. Id lists are stored
 * as text in which each id is followed by an underscore.
 */
#include "contract/GameStatics.h"
#include "engine/core/Enum.h"
#include "engine/platform/Prefs.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hero/avatars/Avatars.h"
#include "hero/barber/Barber.h"
#include "hero/builds/BuildSaves.h"
#include "hero/builds/BuildStatItems.h"
#include "hero/filters/FilterUtility.h"
#include "hero/skills/SkillShards.h"
#include "hero/skills/Skills.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "skills/ScriptableSkill.h"
#include "skills/damage/DamageProgressiveSkill.h"
#include "support/SessionTest.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

class CollectionTest : public SessionTest {
protected:
    // Wiping Prefs before the relaunch leaves the backend as the source of whatever comes back.
    // Saving has to come first, or changes not yet sent would be lost with the device's copy.
    void MoveToANewDevice() {
        SaveEverything();
        Prefs::DeleteAll();
        Relaunch();
    }
};

TEST_F(CollectionTest, ANewPlayerOwnsTheStartingSkillsAndTheCommonAvatars) {
    LogInWithAllManagers(Json::object());
    EXPECT_THAT(Find<Skills>()->SelectedSkillIds, ElementsAre(74, 55, 2, 40));
    EXPECT_FALSE(Find<Skills>()->HasNewSkill());
    EXPECT_EQ(Stored()["UserData"]["unlocked_skills"], "74_55_2_40_");
    for (const AvatarItem& avatar : AvatarCatalog::All())
        EXPECT_EQ(avatar.IsOwned(), avatar.Rarity == Rarity::Common);
}

TEST_F(CollectionTest, UnlockedAvatarsKeepTheirOrderAndTheirUnknownIdsAndAreWrittenOnlyForSomethingNew) {
    // The last id has lost its '_' and with it its place in the list.
    LogInWithAllManagers({{"UserData", {{"unlocked_avatars", "21_x_9_15"}}}});
    EXPECT_TRUE(Avatars::GetAvatar("21").IsOwned());
    EXPECT_TRUE(Avatars::GetAvatar("9").IsOwned());
    EXPECT_FALSE(Avatars::GetAvatar("15").IsOwned());

    Avatars::GetAvatar("21").Obtain();
    SaveEverything();
    // Avatar 21 was owned already, so obtaining it rewrites nothing, and even the unterminated 15
    // stays as it was.
    EXPECT_EQ(Stored()["UserData"]["unlocked_avatars"], "21_x_9_15");
    Avatars::GetAvatar("15").Obtain();
    SaveEverything();
    // The first real gain rewrites the list. 21, x and 9 keep their places, the loose 15 is
    // dropped, 24 and 0 to 7 are added, and the new 15 goes to the end with its underscore.
    EXPECT_EQ(Stored()["UserData"]["unlocked_avatars"], "21_x_9_24_0_1_2_3_4_5_6_7_15_");
}

TEST_F(CollectionTest, ThisDevicesSelectionWinsAndTheBackendsFollowsToANewOne) {
    LogInWithAllManagers(
        {{"UserData", {{"unlocked_skills", "2_x_6_9999_9_300_7"}}}, {"ReadOnlyData", {{"active_skills", "9_7_2_9_"}}}});
    // Only 2, 6 and 9 count: x is no number, 9999 and 300 are not accepted as skills, and 7 has no
    // closing underscore.
    EXPECT_EQ(Find<Skills>()->GetUnlockedSkills().size(), 3);
    // The stored selection 9, 7, 2, 9 loses the 7, which is not unlocked, and the repeated 9.
    EXPECT_THAT(Find<Skills>()->SelectedSkillIds, ElementsAre(9, 2));

    const std::string slotKey = Find<BackendAuthentication>()->GetPlayerId() + "_skill_";
    // Slot 0 gets a locked skill and slot 3 an unlocked one. After the relaunch these slots
    // replace the backend's selection, the gap closes up, and the key of the refused slot is
    // removed.
    Prefs::SetInt(slotKey + "0", 7);
    Prefs::SetInt(slotKey + "3", 6);
    Relaunch();
    EXPECT_THAT(Find<Skills>()->SelectedSkillIds, ElementsAre(6));
    EXPECT_FALSE(Prefs::Has(slotKey + "0"));

    // The locked 7 is asked for as well, so the selection that reaches the new device is 2 and 6.
    Find<Skills>()->SelectSkills({2, 7, 6});
    Find<Barber>()->ConfirmChange(CharacterVisualsData{2, 3, 1});
    MoveToANewDevice();
    EXPECT_THAT(Find<Skills>()->SelectedSkillIds, ElementsAre(2, 6));
    EXPECT_EQ(Find<Barber>()->CurrentVisuals.ToData(), (CharacterVisualsData{2, 3, 1}));
}

TEST_F(CollectionTest, AChestNeverRollsASkillTwiceAndThenPaysInShards) {
    LogInWithAllManagers();
    Obtainables rolled;
    // Rolling goes on until an empty result says that no skill is left. Passing in what has been
    // rolled so far is what prevents repeats, and the ASSERTs end the test if one slips through,
    // since the loop might otherwise never finish.
    while (const Obtainable skill = Find<Skills>()->RollReward(Rarity::Heroic, rolled, false)) {
        ASSERT_FALSE(skill->IsOwned());
        ASSERT_EQ(std::ranges::count(rolled, skill->Id, &ObtainableItem::Id), 0);
        rolled.push_back(skill);
    }
    EXPECT_FALSE(rolled.empty());
    // With the last argument true, an exhausted rarity gives shards where false gave nothing.
    EXPECT_EQ(Find<Skills>()->RollReward(Rarity::Heroic, rolled, true)->GetName(), "80 skill shards");
}

TEST_F(CollectionTest, ADraftOffersSomethingThatCanHitObjectsAndNothingBanned) {
    const Skills::List banned = {Skills::GetSkill(6)};
    // The offers are random, so one draft would prove little; the rules are checked on 200 of
    // them.
    for (int draft = 0; draft < 200; ++draft) {
        const Skills::List offer = Skills::GetRandomSkills(3, {});
        ASSERT_EQ(offer.size(), 3);
        EXPECT_TRUE(std::ranges::any_of(offer, &ScriptableSkill::CanHitObjects));
        // Asking for ten skills rather than three gives a banned or progressive skill more chances
        // to appear.
        for (const ScriptableSkill* skill : Skills::GetRandomSkills(10, banned))
            EXPECT_FALSE(skill == banned[0] || skill->As<DamageProgressiveSkill>());
    }
}

TEST_F(CollectionTest, ListsPutWhatIsOwnedFirstAndTierSetsOnTop) {
    LogInWithAllManagers();
    const Skills::List skills = FilterUtility::OrderSkills(Skills::GetActiveSkills(), FilterType::Rarity, true);
    EXPECT_TRUE(std::ranges::is_sorted(skills, {}, [](const ScriptableSkill* skill) {
        // False sorts before true, so owned skills lead. The negated rarity puts the higher ones
        // first, and the id settles ties, which makes the order fully determined.
        return std::tuple(Find<Skills>()->IsLocked(skill->ID), -static_cast<int>(skill->Rarity), skill->ID);
    }));
    // A sort order that skills do not support gives an empty list, not an unsorted one.
    EXPECT_TRUE(FilterUtility::OrderSkills(skills, FilterType::Level, true).empty());

    FilterData filter = FilterData::Cleared();
    // A cleared filter lets everything through and also keeps the incoming order, as the lists are
    // compared element by element.
    EXPECT_EQ(FilterUtility::FilterSkills(filter, skills), skills);
    std::erase(filter.ActiveSkillTypes, SkillType::Neutral);
    filter.MaxAPCost = 40;
    const Skills::List passed = FilterUtility::FilterSkills(filter, skills);
    EXPECT_FALSE(passed.empty());
    for (const ScriptableSkill* skill : passed)
        EXPECT_TRUE(skill->APCost <= 40 && !skill->IsOfType(SkillType::Neutral)) << skill->Name;

    const auto items = Find<Inventory>()->GetItems();
    EXPECT_TRUE(FilterUtility::OrderEquipment(items, FilterType::Rarity, true).front()->Item->HasTierSet());
    // With the flag false the rarities simply rise from front to back.
    EXPECT_TRUE(std::ranges::is_sorted(FilterUtility::OrderEquipment(items, FilterType::Rarity, false), {},
                                       &WearableItemData::Rarity));
}

// The save is taken first, then skills, gear and looks are all changed, so that applying it on the
// new device has something to restore in each of the three.
TEST_F(CollectionTest, ABuildFollowsThePlayerAndStaysDeleted) {
    LogInWithAllManagers();
    const std::vector<int> skills = Find<Skills>()->SelectedSkillIds;
    const std::vector<std::string> gear = Find<Equipment>()->GetItemIds();
    Find<BuildSaves>()->CreateSave(4, "Tank");
    Find<Skills>()->SelectSkills({2});
    Find<Equipment>()->ReplaceItems({});
    Find<Barber>()->ConfirmChange(CharacterVisualsData{1, 1, 1});
    MoveToANewDevice();

    BuildSaves::Apply(*Find<BuildSaves>()->GetSave(4));
    EXPECT_EQ(Find<Skills>()->SelectedSkillIds, skills);
    EXPECT_EQ(Find<Equipment>()->GetItemIds(), gear);
    EXPECT_EQ(Find<Barber>()->CurrentVisuals.ToData(), CharacterVisualsData{});

    Find<BuildSaves>()->DeleteSave(4);
    // Nothing is saved explicitly between the deletion and the kill, so DeleteSave itself must
    // make the removal last.
    RelaunchAfterAKill();
    EXPECT_FALSE(Find<BuildSaves>()->GetSave(4));
}

TEST_F(CollectionTest, BuildsOfTheOlderFormatAreConvertedOnceAndAnotherPlayersAreIgnored) {
    LogInWithAllManagers();
    const std::string player = Find<BackendAuthentication>()->GetPlayerId();
    // The older keys count differently: the name's key ends in 2, while the keys for skills and
    // equipment carry 3 followed by the name, and all three end up in slot 2.
    Prefs::SetString(player + "n_s2", "Old");
    Prefs::SetString(player + "b_s3Old", "2x9999x6x");
    Prefs::SetString(player + "b_e3Old", "1001xx1101");
    Relaunch();
    const BuildSave* save = Find<BuildSaves>()->GetSave(2);
    ASSERT_TRUE(save);
    // Here x closes an id. The unknown 9999 is dropped, the empty entry between the two x of the
    // equipment list is skipped, and 1101 counts although no x follows it.
    EXPECT_THAT(save->SkillIds, ElementsAre(2, 6));
    EXPECT_THAT(save->EquipmentIds, ElementsAre("1001", "1101"));
    EXPECT_EQ(save->PetId, -1);

    Find<BuildSaves>()->DeleteSave(2);
    // Slot 2 must now stay empty for two reasons: the old keys may not be converted a second time
    // after the deletion, and this save carries another player's id.
    Prefs::SetString("bss", R"({"BuildSaves":[{"SaveName":"Theirs","Slot":2,"PlayerId":"somebody"}]})");
    Relaunch();
    EXPECT_FALSE(Find<BuildSaves>()->GetSave(2));
}

} // namespace

namespace {

// Gives null when no active skill has the type, so callers check before they use it.
const ScriptableSkill* FirstOf(SkillMainType type) {
    for (const ScriptableSkill* skill : Skills::GetActiveSkills()) {
        if (skill->MainType == type)
            return skill;
    }
    return nullptr;
}

TEST(BuildStatLineTest, ANextValueStandsUnderTheTextOnlyWhereItDiffers) {
    // An empty or equal next value is not shown, and the text is coloured by its sign, green for
    // plus and red for minus. A differing next value is shown and turns the text white, whichever
    // way the value moves.
    const struct {
        const char* text;
        const char* next;
        const char* colour;
        const char* shownNext;
    } lines[] = {{"+12", "", "#6ed46d", ""},
                 {"+12", "+12", "#6ed46d", ""},
                 {"-3%", "-3%", "#d46d6d", ""},
                 {"+12", "+15", "#ffffff", "+15"},
                 {"-3%", "-1%", "#ffffff", "-1%"}};
    for (const auto& line : lines) {
        SCOPED_TRACE(std::string(line.text) + " then " + line.next);
        const ui::Props row = BuildStatItems::Row(AssetStatIcon::HP, line.text, line.next);
        EXPECT_EQ(row["color"].Text(), line.colour);
        EXPECT_EQ(row["next"].Text(), line.shownNext);
    }
}

TEST(SkillQueriesTest, TheMostCommonTypeKeepsTheEarlierOneOnATie) {
    const ScriptableSkill* melee = FirstOf(SkillMainType::Melee);
    const ScriptableSkill* ranged = FirstOf(SkillMainType::Ranged);
    ASSERT_TRUE(melee && ranged);
    EXPECT_EQ(Skills::GetMostMainTypes({}), SkillMainType::Magical);
    // One against one is a tie, and Melee wins although the ranged skill stands first, so the
    // order of the list does not decide it.
    EXPECT_EQ(Skills::GetMostMainTypes({ranged, melee}), SkillMainType::Melee);
    EXPECT_EQ(Skills::GetMostMainTypes({ranged, melee, ranged}), SkillMainType::Ranged);
    EXPECT_EQ(Skills::GetMostSubTypes({}), SkillSubType::Dark);
}

TEST(SkillQueriesTest, RandomDrawsKeepToTheirRarityTypeAndBans) {
    for (int draw = 0; draw < 20; ++draw) {
        const Skills::List drawn = Skills::GetRandomSkillsOfAllTypes(Rarity::Common, true, 10, {});
        std::set<SkillMainType> types;
        for (const ScriptableSkill* skill : drawn) {
            EXPECT_EQ(skill->Rarity, Rarity::Common);
            types.insert(skill->MainType);
        }
        // The set drops repeated types, so equal sizes mean that no main type was drawn twice,
        // even though ten skills were asked for.
        EXPECT_EQ(types.size(), drawn.size());
        EXPECT_GT(drawn.size(), 1u);

        const ScriptableSkill* banned = drawn.front();
        const ScriptableSkill* other = Skills::GetRandomSkillOfSubType(banned->SubType, banned->Rarity, {banned});
        EXPECT_NE(other, banned);
        // There may be no second skill of that subtype and rarity, in which case the draw gives
        // null.
        if (other)
            EXPECT_EQ(other->SubType, banned->SubType);
    }
    // An id that matches no skill becomes a null entry and is not left out, so positions still
    // match the ids passed in.
    EXPECT_EQ(Skills::GetConvertSkills({2, -5}), (Skills::List{Skills::GetSkill(2), nullptr}));
}

TEST_F(CollectionTest, TheSelectedSkillsOfATypeAreThoseOfItsMainOrSubType) {
    LogInWithAllManagers();
    for (const SkillType type : EnumValues<SkillType>()) {
        for (const ScriptableSkill* skill : Find<Skills>()->SelectedSkills()) {
            const bool isOfType = ScriptableSkill::ConvertMainType(skill->MainType) == type ||
                                  ScriptableSkill::ConvertSubType(skill->SubType) == type;
            // Counting, not just searching, also catches a skill listed twice because both its
            // main type and its subtype match.
            EXPECT_EQ(std::ranges::count(Find<Skills>()->GetSelectedSkills(type), skill), isOfType ? 1 : 0);
        }
    }
}

TEST_F(CollectionTest, TheStoreOffersTheFirstShardPackThatHoldsEnough) {
    LogInWithAllManagers();
    // Each pack is tried at its limit and one above: 25 shards still fit the first pack, 26 move
    // on to the pack of 100, and 101 to the pack of 400. Beyond 400 no pack is offered.
    for (const auto& [needed, amount] :
         std::vector<std::pair<int, int>>{{1, 25}, {25, 25}, {26, 100}, {100, 100}, {101, 400}, {400, 400}}) {
        const Obtainable pack = SkillShards::GetStoreItem(needed);
        ASSERT_TRUE(pack) << needed;
        EXPECT_EQ(pack->GetKind(), ObtainableKind::SkillShard);
        EXPECT_EQ(pack->GetAmount(), amount) << needed;
    }
    EXPECT_FALSE(SkillShards::GetStoreItem(401));
}

// Payment and unlock must agree after a kill at either moment. An unanswered purchase may have
// gone through or not, so both outcomes are accepted, but never one half without the other.
TEST_F(CollectionTest, AShardPurchaseIsPaidAndUnlockedTogetherWheneverTheGameIsKilled) {
    const char* shards = GameStatics::KEY_SKILL_SHARD_CURRENCY;
    LogInWithAllManagers({{"Currencies", {{shards, 100}}}});
    const int price = Find<SkillShards>()->GetShardsPrice(Rarity::Common);
    // The moment of the kill: before the purchase leaves, or as soon as its answer has been read.
    for (const bool isAnswered : {false, true}) {
        const Skills::List active = Skills::GetActiveSkills();
        // The search is repeated in each pass because the previous one may have unlocked the skill
        // it picked.
        const auto locked = std::ranges::find_if(active, [](const ScriptableSkill* skill) {
            return skill->Rarity == Rarity::Common && Find<Skills>()->IsLocked(skill->ID);
        });
        ASSERT_NE(locked, active.end());
        const ScriptableSkill& skill = **locked;
        // Saving first settles the stored balance, so that any later difference comes from this
        // purchase.
        SaveEverything();
        const int before = Stored()["Currencies"][shards];

        const Tracked watch;
        // The session ends as soon as the shard count changes, so an unlock that had to be sent
        // separately after the payment could be caught missing.
        Find<SkillShards>()->OnShardsUpdated.Subscribe(&watch, [](int) { Find<BackendAPI>()->EndSession(); });
        std::optional<bool> isBought;
        Find<SkillShards>()->PurchaseSkill(skill, {&watch, [&](bool bought) { isBought = bought; }});
        if (isAnswered)
            ASSERT_TRUE(StepUntil([&] { return isBought.has_value(); }));
        RelaunchAfterAKill();
        SaveEverything();

        const Json stored = Stored();
        const bool isPaid = stored["Currencies"][shards] == before - price;
        EXPECT_TRUE(isPaid || stored["Currencies"][shards] == before);
        const std::vector<int> unlocked = GameStatics::ParseIds(stored["UserData"].value("unlocked_skills", ""));
        // The id has to appear exactly once when paid; a second entry, for instance from a
        // repeated unlock after the relaunch, fails as well.
        EXPECT_EQ(std::ranges::count(unlocked, skill.ID), isPaid ? 1 : 0) << "answered: " << isAnswered;
        EXPECT_EQ(Find<Skills>()->IsUnlocked(skill.ID), isPaid);
        // Once the purchase has been answered, being refunded or forgotten is no longer an
        // acceptable outcome.
        if (isAnswered)
            EXPECT_TRUE(isPaid);
    }
}

} // namespace
