/*
 * Lets the game write listed player records, one or many per call, and read the read-only ones.
 * Each write first passes WriteUserData or WriteReadOnlyData, which treat some keys specially, and
 * then as a rule Write, which refuses unlisted keys, runs the key's hooks and stores or removes
 * the value. The lists come from the registry, so other topics can add keys of their own.
 */
#include "contract/TextParsing.h"
#include "contract/social/PrivateMail.h"
#include "server/frame/Context.h"

#include <fmt/format.h>

namespace server {
namespace {

using namespace GameStatics;
using WritableKeys = Definitions::ByName<std::vector<RecordHook>>;

constexpr size_t kMaxRecordBytes = 64 * 1024;

/// Stores the text of an argument under a key, or deletes the key when the argument is null.
void Write(Context& call, Records records, const WritableKeys& writable, const std::string& key,
           const std::string& argument) {
    // A key may be listed with no hooks at all; it is being in the map that permits the write.
    const auto hooks = writable.find(key);
    Require(hooks != writable.end(), BackendErrorCode::NotAllowed, fmt::format("The game may not write '{}'", key));
    const bool isDeletion = call.Args().Field(argument).is_null();
    // Hooks receive an empty text for a deletion.
    const std::string value = isDeletion ? "" : call.Args().Text(argument, kMaxRecordBytes);
    // Hooks run before the store changes, so they can still read the old value, and one that
    // throws prevents the write.
    for (const RecordHook& hook : hooks->second) {
        hook(call, value);
    }
    if (isDeletion) {
        records.Remove(key);
    } else {
        records.Set(key, value);
    }
}

void WriteUserData(Context& call, const std::string& key, const std::string& argument) {
    // Mail keys need no listing to be deleted. Writing text to one still goes through Write and
    // its list.
    const bool deletesMail = PrivateMail::IsMailKey(key) && call.Args().Field(argument).is_null();
    if (deletesMail) {
        call.Caller().UserData().Remove(key);
    } else {
        Write(call, call.Caller().UserData(), call.GetDefinitions().WritableUserData, key, argument);
    }
}

void WriteReadOnlyData(Context& call, const std::string& key, const std::string& argument) {
    // The server records the ticket itself at login, as a hash, and never stores it in the clear. A membership and the
    // premium pass begin only with their purchase, here; the game may say that a membership has ended. The game's own
    // word for a grant is answered and changes nothing, so that its repeated write comes to an end.
    const bool isGrant =
        key == KEY_LEVEL_REWARD_PASS || (key == KEY_MEMBERSHIP && !call.Args().Field(argument).is_null() &&
                                         TextParsing::IsTrue(call.Args().Text(argument)));
    // Skipped keys raise no error, so the caller still gets a success. The pass key is skipped
    // whatever the value, even null, while a membership with null or a text that is not true goes
    // on to Write.
    if (key != KEY_SESSION_TICKET && !isGrant) {
        Write(call, call.Caller().ReadOnlyData(), call.GetDefinitions().WritableReadOnlyData, key, argument);
    }
}

// Takes the record writer as a template argument, so that user data and read-only data share the
// same argument handling. Here the key and its text are two separate arguments.
template <auto WriteRecord>
Json UpdateOne(Context& call) {
    WriteRecord(call, call.Args().Text("key"), "value");
    return Success();
}

// Each argument's name is itself the key, so {"a": "1", "b": null} asks to store "1" under a and
// to delete b.
template <auto WriteRecord>
Json UpdateMany(Context& call) {
    for (const std::string& key : call.Args().GetNames()) {
        WriteRecord(call, key, key);
    }
    return Success();
}

Json GetUserReadOnlyData(Context& call) {
    const Player owner = call.GetPlayer(call.Args().Text("BackendId"));
    const Records records = owner.ReadOnlyData();
    DataResult result;
    for (const std::string& key : call.Args().Texts("Keys", 64)) {
        // Equipment and skin can be read by other players; every other key only by its owner.
        const bool isOnProfile = key == KEY_EQUIPMENT || key == KEY_SKIN;
        // One private key among those asked for refuses the whole query.
        Require(isOnProfile || owner.Id() == call.Caller().Id(), BackendErrorCode::NotAllowed,
                "That record is private");
        // A key without a record is left out of the result, not returned as empty.
        if (const auto value = records.Find(key)) {
            result.Data[key] = *value;
        }
    }
    return result;
}

void AllowTheGamesWrites(Registry& registry) {
    for (const char* key :
         {KEY_TERMS, KEY_UNLOCKED_AVATARS, KEY_NAME_CHANGES, KEY_CLAIMED_REWARDS_STREAK, KEY_DAILY_QUESTS,
          KEY_WEEKLY_QUESTS, KEY_TOWER_BONUSES2, KEY_SEASONAL_EVENT, KEY_UNLOCKED_SKILLS}) {
        registry.WritableUserData(key);
    }
    for (const char* key : {KEY_IDLE_GOLD_STACKS, KEY_INV_SLOT_ADDS, KEY_CLICK_REWARDS, KEY_ACHIEVEMENTS,
                            KEY_ADVENTURE_LEVELS, KEY_CHALLENGE, KEY_MEMBERSHIP, KEY_ACTIVE_SKILLS, KEY_SKIN,
                            KEY_BUILDS, KEY_COMPANIONS, KEY_ITEM_ORBS, KEY_EQUIPMENT}) {
        registry.WritableReadOnlyData(key);
    }
    // The harder difficulties have keys of their own, the base key followed by "_Hard" or
    // "_Nightmare". RegionRewards.cpp reads the base key for wins on normal.
    for (const char* difficulty : {"Hard", "Nightmare"}) {
        registry.WritableReadOnlyData(fmt::format("{}_{}", KEY_ADVENTURE_LEVELS, difficulty));
    }
}

void Define(Registry& registry) {
    registry.ServerFunction(BackendFunctions::PlayerDataUpdate, UpdateOne<WriteUserData>);
    registry.ServerFunction(BackendFunctions::PlayerDataUpdateMany, UpdateMany<WriteUserData>);
    registry.ServerFunction(BackendFunctions::PlayerReadOnlyDataUpdate, UpdateOne<WriteReadOnlyData>);
    registry.ServerFunction(BackendFunctions::PlayerReadOnlyDataUpdateMany, UpdateMany<WriteReadOnlyData>);
    registry.Query(BackendOperations::GetUserReadOnlyData, GetUserReadOnlyData);
    AllowTheGamesWrites(registry);
}

const Topic PlayerRecordsTopic("player-records", Define);

} // namespace
} // namespace server
