/*
 * Damages one text of the game's content at a time and checks that the start fails with a message
 * naming the file and the place in it. The first test builds a Backend inside the test's own
 * process, where the exception can be matched directly. The second starts the server as a process
 * of its own and reads what it says when it refuses. Both work on copies made by Damage, each in a
 * fresh temporary folder.
 */
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"
#include "server/frame/Backend.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// A copy of the content in which one file has one text replaced by another.
std::string Damage(const QTemporaryDir& folder, const std::string& file, const std::string& text,
                   const std::string& replacement) {
    // The copy lies in the folder given, so the caller must keep that folder alive for as long as
    // the returned path is used.
    return CopyContent(folder.path().toStdString(), file, text, replacement);
}

TEST(ContentFaultsTest, StopTheStartNamingTheFileAndTheField) {
    // Text is what the file holds now, and must match it to the letter, spaces included. When the
    // content is edited, the cases that quote it have to follow.
    struct Case {
        std::string File, Text, Replacement, Expected;
    };
    // The faults are of several kinds: a value of the wrong type, one out of range, a missing
    // comma, a renamed field and a name that leads nowhere. Positions in the messages count from
    // 0, so Prizes[1] is the second row; lowering its UpToRank from 2 to 1 puts it no higher than
    // the row before. Where the JSON library reports the fault, only the start of its message is
    // expected, so the check does not hang on its full wording.
    const Case cases[] = {
        {"backend/currencies.json", R"("SC": {"Initial": 0})", R"("SC": {"Initial": -500})",
         "content/backend/currencies.json: SC.Initial: must be a whole number, 0 or more"},
        {"backend/currencies.json", R"("SC": {"Initial": 0})", R"("SC": {"Initial": "lots"})",
         "content/backend/currencies.json: SC.Initial: must be a whole number"},
        {"backend/currencies.json", R"("SC": {"Initial": 0},)", R"("SC": {"Initial": 0})",
         "content/backend/currencies.json: [json.exception.parse_error"},
        {"rewards/obtainables/chests-and-eggs.json", R"("Chest": 1, "Amount": 3})", R"("Chest": 1, "Amount": -3})",
         "content/rewards/obtainables/chests-and-eggs.json: Id 205.Amount: must be a whole number, 0 or more"},
        {"modes/raids.json", R"("Raids")", R"("Rades")", "content/modes/raids.json: [json.exception.out_of_range"},
        {"backend/title.json", R"("TurnDuration": 45)", R"("TurnDuration": "45")",
         "content/backend/title.json: config.TurnDuration: must be a whole number, 0 or more"},
        {"items/orb-prices.json", R"("Amount": 35)", R"("Amount": -35)",
         "content/items/orb-prices.json: Data[0].Prices[0].Amount: must be a whole number, 0 or more"},
        // What only the server reads of a file that the game reads too.
        {"hero/skill-shards.json", R"("Price": 25)", R"("Price": "x")",
         "content/hero/skill-shards.json: [0].Price: must be a whole number, 0 or more"},
        {"multiplayer/shop.json", R"("wearable:2401")", R"("wearable:2401x")",
         R"(content/multiplayer/shop.json: there is no reward named "wearable:2401x")"},
        // The boards' prizes, which the server pays itself.
        {"social/leaderboards.json", R"("Amount": 100})", R"("Amount": -100})",
         "content/social/leaderboards.json: [2].Prizes[0].Amount: must be a whole number, 0 or more"},
        {"social/leaderboards.json", R"("UpToRank": 2,)", R"("UpToRank": 1,)",
         "content/social/leaderboards.json: [2].Prizes[1].UpToRank: must be above the row before"},
        {"social/leaderboards.json", R"("Currency": "Hard")", R"("Currency": 1)",
         "content/social/leaderboards.json: [2].Prizes[0].Currency: must be Soft or Hard"},
        {"social/leaderboards.json", R"("Period": "Weekly")", R"("Period": "Hourly")",
         "content/social/leaderboards.json: [2].Period: must be Weekly, Monthly or absent"},
        // What only the server reads at all.
        {"social/guilds.json", R"("ExperienceShare": 0.5)", R"("ExperienceShare": "half")",
         "content/social/guilds.json: ExperienceShare: must be a number from 0 to 1"},
        {"social/guilds.json", R"("ExperienceShare": 0.5)", R"("ExperienceShare": -3)",
         "content/social/guilds.json: ExperienceShare: must be a number from 0 to 1"},
        {"loot/challenge.json", R"("Reward": "copper-5", "Chance": 0.4)", R"("Reward": "copper-5", "Chance": -0.4)",
         "content/loot/challenge.json: LootTables[0].Items[1].Chance: must be a number from 0 to 1"},
        {"backend/pacing.json", R"("RankedDuelsOfTwoADay": 3)", R"("RankedDuelsOfTwoADay": 0)",
         "content/backend/pacing.json: RankedDuelsOfTwoADay: must be 1 or more"},
        {"backend/names.json", R"("Reserved")", R"("Kept")", "content/backend/names.json: [json.exception"},
    };
    for (const Case& fault : cases) {
        // A new folder for each case, so that the faults do not add up and each message can only
        // come from its own.
        const QTemporaryDir folder;
        const std::string content = Damage(folder, fault.File, fault.Text, fault.Replacement);
        // The Backend is a temporary, built just to see its constructor throw. The expected text
        // need only be part of the message.
        EXPECT_THAT([&] { server::Backend({.ContentDirectory = content}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.Expected)))
            << fault.Replacement;
    }
}

/// What hexbound-server says as it refuses to start on the content, or nothing once it listens.
std::string RefusalOf(const std::string& content) {
    // Holds the server's database. It stands outside the try block so that it outlasts the server
    // process.
    const Files::TemporaryFolder data;
    try {
        // The constructor throws when the server refuses to start, and the exception carries the
        // message. If it returns, the server is listening, and the object ends with the block.
        const ServerProcess server(data.Path() / "content.sqlite", {"--content", content});
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
    return "";
}

// The server reads what the game reads with the game's readers, so the game's message is what refuses the start.
TEST(ContentFaultsTest, TheServerRefusesWhatTheGameRefusesAndTakesWhatItTakes) {
    struct Case {
        std::string File, Text, Replacement, Expected;
    };
    const std::string chests = "rewards/obtainables/chests-and-eggs.json";
    // The beginning shared by the expected messages, up to the folder of the content. The count in
    // it matters too: one damaged text must be reported as a single fault, not as a trail of
    // errors that follow from it.
    const std::string game = "The content holds 1 fault and is not served; the first is content/";
    // The amount of -3 is also a case in the test above, where the message names the row as Id
    // 205. Here the game's readers speak first and name the same row by its position, [5]. An
    // amount of 0 is refused as well, while the price is only required not to be negative.
    const Case cases[] = {
        {chests, R"("Chest": 1,)", R"("Chest": "one",)", game + chests + ": [0].Chest: must be a whole number"},
        {chests, R"("Chest": 1, "Amount": 3)", R"("Chest": 1, "Amount": 0)", game + chests + ": [5].Amount: "},
        {chests, R"("Chest": 1, "Amount": 3)", R"("Chest": 1, "Amount": -3)", game + chests + ": [5].Amount: "},
        {chests, R"("Price": 600)", R"("Price": -600)", game + chests + ": [0].Price: must be 0 or more"},
        {"liveops/lucky-spin.json", R"("Weight": 14},)", R"("Weight": -14},)",
         game + "liveops/lucky-spin.json: Prizes[1].Weight: must be 0 or more"},
        {"statuses/statuses.json", R"("Duration": 3,)", R"("Duration": 3)",
         game + "statuses/statuses.json: [json.exception.parse_error"},
        {"liveops/daily.json", R"("VideoChest": "chest-wood",)", "",
         game + R"(liveops/daily.json: the field "VideoChest" is missing)"},
        {"liveops/daily.json", R"("VideoChest": "chest-wood")", R"("VideoChest": "chest-oak")",
         game + "liveops/daily.json: VideoChest: there is no reward of that name"},
        // An amount that is left out is 1, for the game and the server alike.
        {chests, R"(, "Amount": 3})", "}", ""},
    };
    for (const Case& fault : cases) {
        const QTemporaryDir folder;
        // The damaged text is printed with the file on failure, since several cases share one
        // file.
        EXPECT_THAT(RefusalOf(Damage(folder, fault.File, fault.Text, fault.Replacement)), HasSubstr(fault.Expected))
            << fault.File << ": " << fault.Replacement;
    }
}

} // namespace
