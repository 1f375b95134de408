/*
 * Checks which goals a match or loot report meets, how goal definitions are read, and how earned
 * and claimed states are stored and shown. Report and the loot lambda build the input, and
 * GetEarned reads the game's own state after it has passed through login, claims and relaunches.
 * MakeRecord writes the stored form of those states, so a test can begin with progress already
 * made. Tests that relaunch compare what the game holds in memory with what a fresh login reads
 * back.
 */
#include "liveops/achievements/Achievements.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "liveops/achievements/Achievement.h"
#include "match/achievements/MatchAchievements.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "session/gateway/BackendAPI.h"
#include "support/BattleTest.h"
#include "support/HeroMenuTest.h"

namespace {

using enum AchievementRestriction;
using enum GameMode;
using enum QuestState;
using Json = nlohmann::json;
using AchievementsTest = BattleTest;
using AchievementsScreenTest = HeroMenuTest;

// Gives an object with one "Data" array of Id and State pairs. The state is stored as its number,
// so reordering QuestState would change what these records mean.
Json MakeRecord(const std::map<int, QuestState>& states) {
    Json entries = Json::array();
    for (const auto& [id, state] : states)
        entries.push_back({{"Id", id}, {"State", static_cast<int>(state)}});
    return {{"Data", entries}};
}

// Leaves out goals still in Progress, so an id that is missing from the result means not yet
// earned. This lets the tests compare the whole map and notice a goal that was earned by mistake.
std::map<int, QuestState> GetEarned() {
    std::map<int, QuestState> states;
    for (const auto& [achievement, state] : Find<Achievements>()->AchievementsData) {
        if (state != Progress)
            states[achievement->Id] = state;
    }
    return states;
}

// The default list holds None alone. Cases that pass a real restriction list None beside it, so
// one report can meet goals with and without a restriction: the raid case meets both 201 and 204.
AchievementUpdateData Report(GameMode mode, bool win, int levelId, int difficulty, int score = 0,
                             std::vector<AchievementRestriction> passed = {None}) {
    return {.GameMode = mode,
            .IsWin = win,
            .Difficulty = difficulty,
            .LevelId = levelId,
            .Score = score,
            .PassedRestrictions = std::move(passed)};
}

TEST_F(AchievementsTest, AReportMeetsExactlyTheGoalsThatItShould) {
    const auto loot = [](AchievementTrigger trigger, const char* name) {
        return AchievementUpdateData{.Trigger = trigger, .Rewards = {ObtainableCatalog::Instance().Find(name)}};
    };
    // Neighbouring cases differ in one value to show what a goal depends on. Stage 15 meets 12
    // only once NoPet is passed. Tower goals go by score even in a lost match: 19 meets 301 and
    // 302, and 20 adds 303. The same wearable counts when it is rolled but not when the trigger is
    // a match's end.
    const std::vector<std::pair<AchievementUpdateData, std::vector<int>>> cases{
        {Report(Adventure, true, 7, 0), {2}},
        {Report(Adventure, false, 7, 0), {}},
        {Report(Adventure, true, 15, 1), {}},
        {Report(Adventure, true, 15, 1, 0, {None, NoPet}), {12}},
        {Report(Challenge, true, 7, 0), {}},
        {Report(Challenge, true, 7, 2), {108}},
        {Report(Raid, true, 0, 0, 0, {None, NoCompanions}), {201, 204}},
        {Report(Tower, false, 0, 0, 19), {301, 302}},
        {Report(Tower, false, 0, 0, 20), {301, 302, 303}},
        {Report(Draft, false, 0, 0, 5), {401}},
        {loot(AchievementTrigger::OnRolledLoot, "wearable:1020"), {503}},
        {loot(AchievementTrigger::OnMatchEnded, "wearable:1020"), {}},
        {loot(AchievementTrigger::OnRolledLoot, "avatar:20"), {}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        std::vector<int> met;
        for (const auto& achievement : Achievement::All()) {
            if (achievement->Trigger(cases[index].first))
                met.push_back(achievement->Id);
        }
        // Compares whole lists, so an extra goal fails the case as surely as a missing one. The
        // expected ids must stand in the order of Achievement::All().
        EXPECT_EQ(met, cases[index].second) << "case " << index;
    }
}

TEST_F(AchievementsTest, ContentThatCouldNeverBeEarnedOrClaimedIsRefused) {
    // Each text has one thing wrong: an unknown raid, an empty reward list, an unknown level, an
    // unknown kind. Raid 0 and "gems-5" are accepted in the tests below, so the refusal comes from
    // the part in question.
    for (const std::string fields :
         {R"("Kind": "RaidFinish", "RaidId": 99, "Rewards": ["gems-5"])",
          R"("Kind": "RaidFinish", "RaidId": 0, "Rewards": [])",
          R"("Kind": "AdventureFinish", "Level": 999, "Difficulty": "Hard", "Rewards": ["gems-5"])",
          R"("Kind": "Fishing", "Rewards": ["gems-5"])"}) {
        EXPECT_THROW(Achievement::Read(ContentNode::Parse(R"({"Id": 1, "Name": "A", )" + fields + "}", "test")),
                     ContentError)
            << fields;
    }
}

TEST_F(AchievementsTest, AGoalOnlyForEpicItemsIsListedButNoMatchMeetsIt) {
    const auto achievement = Achievement::Read(ContentNode::Parse(
        R"({"Id": 1, "Name": "A", "Kind": "RaidFinish", "RaidId": 0, "Restriction": "OnlyEpicItems", "Rewards": ["gems-5"]})",
        "test"));
    EXPECT_THAT(achievement->GetDescription(), testing::StartsWith("Complete the "));
    // The report wins the right raid and passes four restrictions, but OnlyEpicItems is not among
    // them, so the goal stays unmet.
    EXPECT_FALSE(achievement->Trigger(Report(Raid, true, 0, 0, 0, {None, NoPet, NoCompanions, OnlyLightSkills})));
}

TEST_F(AchievementsTest, TheDesignersMayFileAGoalUnderAnotherTypeWithoutChangingItsTitle) {
    const auto read = [](const std::string& fields) {
        return Achievement::Read(
            ContentNode::Parse(R"({"Id": 1, "Name": "A", "Rewards": ["gems-5"], )" + fields + "}", "test"));
    };
    // No "Type" is given here, so the type follows from the kind. The raid below gives one, which
    // replaces the type while the title still comes from the kind.
    const auto loot = read(R"("Kind": "FindLoot", "ItemRarity": "Epic", "Icon": "rewards/chest-silver-open")");
    EXPECT_EQ(loot->Type, AchievementType::Misc);
    const auto raid = read(R"("Kind": "RaidFinish", "RaidId": 0, "Type": "Tower")");
    EXPECT_EQ(raid->Type, AchievementType::Tower);
    EXPECT_EQ(raid->GetTitle(), "Raid");
}

TEST_F(AchievementsTest, TheDesignersMayNameTheFoeThatTheDescriptionTellsOf) {
    const auto read = [](const std::string& fields) {
        return Achievement::Read(
                   ContentNode::Parse(R"({"Id": 1, "Name": "A", "Rewards": ["gems-5"], )" + fields + "}", "test"))
            ->GetDescription();
    };
    EXPECT_EQ(read(R"("Kind": "AdventureFinish", "Level": 2, "Difficulty": "Hard", "EnemyName": "the Mire Hag")"),
              "Defeat the Mire Hag in Hard difficulty");
    // Without EnemyName the description still names some foe, but not the one from the text above.
    EXPECT_THAT(read(R"("Kind": "AdventureFinish", "Level": 2, "Difficulty": "Hard")"),
                testing::AllOf(testing::StartsWith("Defeat "), testing::Not(testing::HasSubstr("Mire Hag"))));
}

TEST_F(AchievementsTest, AWonBossBattleIsStillClaimableAfterARelaunch) {
    LogInWithAllManagers();
    // Plays a real match instead of raising a report, so the path from the battle to the stored
    // record is covered too. The case table ties goal 2 to stage 7 at difficulty 0, and the last
    // check shows that a win on Hard does not count for it.
    EnterStage(7, Difficulty::Hard);
    AwaitMyTurn();
    WinMatch();
    Relaunch();
    EXPECT_EQ(GetEarned()[11], Claimable);
    EXPECT_FALSE(GetEarned().contains(2));
}

TEST_F(AchievementsTest, OverlappingChangesAllLastAndAStoredOneAbandonsItsBatch) {
    // The login reads only goal 1. The write that follows goes to the backend directly, so the
    // running game does not know that 301 is claimed.
    LogInWithAllManagers({{"ReadOnlyData", {{"achievements", MakeRecord({{1, Claimable}})}}}});
    // Another device has earned and claimed 301 since this login.
    Find<BackendAPI>()->SaveReadOnlyData("achievements", MakeRecord({{1, Claimable}, {301, Claimed}}).dump());
    SaveEverything();

    const Log::Recorder log;
    std::vector<bool> answers;
    Achievements& achievements = *Find<Achievements>();
    const Callback<bool> note{&achievements, [&](bool success) { answers.push_back(success); }};
    // The five calls are made without a step between them, so later ones start before earlier ones
    // are answered. The second claim of 1 must fail although the first may still be under way, and
    // the claim of 2 fails because 2 was never earned.
    MatchAchievements::OnReported().Raise(Report(Tower, false, 0, 0, 10));
    achievements.Claim({1}, note);
    achievements.Claim({1}, note);
    MatchAchievements::OnReported().Raise(Report(Draft, false, 0, 0, 5));
    achievements.Claim({2}, note);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));

    // The tower's batch met 301, which is stored already: 302 is claimable until the next login only.
    EXPECT_THAT(answers, testing::ElementsAre(true, false, false));
    EXPECT_EQ(GetEarned(),
              (std::map<int, QuestState>{{1, Claimed}, {301, Claimable}, {302, Claimable}, {401, Claimable}}));
    // One abort means that the tower's batch was dropped while the draft's batch, begun later, was
    // stored. After the relaunch 401 is therefore kept and 302 is gone.
    EXPECT_EQ(std::ranges::count(log.Lines(), "[Achievements] SetClaimable: ABORT"), 1);
    Relaunch();
    EXPECT_EQ(GetEarned(), (std::map<int, QuestState>{{1, Claimed}, {301, Claimed}, {401, Claimable}}));
    EXPECT_EQ(Stored()["Currencies"]["HC"], 10);
}

TEST_F(AchievementsScreenTest, TheClaimableComeFirstAndTheCountFollowsTheFilter) {
    LogInAs({{"ReadOnlyData", {{"achievements", MakeRecord({{1, Claimed}, {106, Claimable}, {301, Claimed}})}}}});
    // The count is of claimed goals: 1 and 301 make 2/45, and claiming 106 makes 3/45. Goal 106
    // must be visible without scrolling or filtering for its button to be tapped.
    Drive("tap questsButton\ntap achievementsTab\nuntil \"2/45\"\n"
          "until \"Defeat the Assassin in Hard difficulty\"\n"
          "tap claimAchievement106\ntap obtainedItem\nwait 4\nuntil \"3/45\"");
    EXPECT_FALSE(Sees("claimAchievement106"));

    // The three type filters leave nine goals, of which one is claimed, so both numbers follow the
    // filter. Opening the filters again brings back the full count.
    Drive("tap filters\ntap filterTypeMisc\ntap filterTypeAdventure\ntap filterTypeChallenge\ntap confirmFilters\n"
          "until \"1/9\"\nuntil \"Complete the Sunken Crypt\"\ntap filters\nuntil \"3/45\"");
}

} // namespace
