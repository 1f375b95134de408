/*
 * Starts sessions for players by device or Google account, links the two, and gathers the data a
 * client needs after login. Both login functions validate their arguments, find or create the
 * player and then start a session tied to the device id. The combined info first runs the login
 * hooks that other topics register, then reads the player's records, so the answer holds what the
 * hooks changed.
 */
#include "server/player/Accounts.h"

namespace server {
namespace {

constexpr size_t kMinDeviceIdBytes = 32;

std::string ReadDeviceId(Context& call) {
    std::string deviceId = call.Args().Text("CustomId");
    // The length is counted in bytes, not characters.
    Require(deviceId.size() >= kMinDeviceIdBytes, BackendErrorCode::InvalidParams, "The device id is too short");
    return deviceId;
}

/// A stand-in code is taken on trust as the name of the outside account.
std::string ReadGoogleAccount(Context& call) {
    // The setting is checked first, so a server without it refuses whatever the code argument
    // holds.
    Require(call.GetSettings().AllowStandIns, BackendErrorCode::NotAllowed, "This server does not offer sign-in");
    std::string code = call.Args().Text("ServerAuthCode");
    Require(!code.empty(), BackendErrorCode::InvalidParams, "The sign-in code is empty");
    return code;
}

Json LoginWithDevice(Context& call) {
    Accounts accounts(call);
    // Reading the id before FindOrCreate means that a short one is refused before any account is
    // made for it.
    const std::string deviceId = ReadDeviceId(call);
    return accounts.StartSession(accounts.FindOrCreate(Credential::Device, deviceId), deviceId);
}

/// The device follows its player to the Google account, so that later starts need no sign-in.
Json LoginWithGoogle(Context& call) {
    Accounts accounts(call);
    const std::string deviceId = ReadDeviceId(call);
    // Both arguments have been read by the time FindOrCreate runs, so a refused device id or
    // sign-in code leaves no new player behind.
    const Player player = accounts.FindOrCreate(Credential::Google, ReadGoogleAccount(call));
    accounts.Link(player, Credential::Device, deviceId);
    return accounts.StartSession(player, deviceId);
}

Json LinkGoogle(Context& call) {
    Accounts accounts(call);
    const std::string account = ReadGoogleAccount(call);
    // Linking the same account again succeeds and changes nothing, so a client may repeat the
    // call. An account held by another player is refused, not moved.
    if (const auto holder = accounts.Find(Credential::Google, account)) {
        Require(holder->Id() == call.Caller().Id(), BackendErrorCode::LinkedAccountAlreadyClaimed,
                "That account is linked to another player");
        return Success();
    }
    // By here nobody holds the account, so a Google credential on the caller must be a different
    // one; it is kept and the new link refused.
    Require(!accounts.HasCredential(call.Caller(), Credential::Google), BackendErrorCode::AlreadyExists,
            "This player is already linked");
    accounts.Link(call.Caller(), Credential::Google, account);
    return Success();
}

Json GetCombinedInfo(Context& call) {
    Player& player = call.Caller();
    // The hooks write to the player's records, as the membership hook does when a term has ended,
    // so they must run before the records are collected below.
    for (const PlayerHook& hook : call.GetDefinitions().LoginHooks) {
        hook(call, player);
    }
    Accounts(call).MarkAsKnown(player);
    // The title data is most of the payload and the same for everyone, so it goes out as text serialised once.
    call.AddSerializedMember("TitleData", call.SerializeTitleData());
    return CombinedInfo{.UserData = player.UserData().GetAll(),
                        .UserReadOnlyData = player.ReadOnlyData().GetAll(),
                        .AccountInfo = player.GetAccountInfo(),
                        .UserInventory = player.Inventory().GetAll(),
                        .PlayerStatistics = player.Statistics().GetAll(),
                        .UserVirtualCurrency = player.Currencies().GetAll(),
                        .UserVirtualCurrencyRechargeTimes = player.Currencies().GetRechargeTimes()};
}

Json RegisterForPush(Context& call) {
    // One token is kept per player, so registering from a second device replaces the first.
    call.Caller().InternalData().Set("push_token", call.Args().Text("DeviceToken"));
    return Success();
}

void Define(Registry& registry) {
    // Sessions begun before tickets ran out count as over, and their players log in again.
    registry.Migration(1, "ALTER TABLE sessions ADD COLUMN started BIGINT NOT NULL DEFAULT 0");
    // With the address first and the birth time second, the index can serve a search for one
    // address within a span of time.
    registry.Migration(2, R"(
        CREATE TABLE account_births (address TEXT NOT NULL, born BIGINT NOT NULL);
        CREATE INDEX account_births_by_address ON account_births (address, born))");
    // The two logins do not use call.Caller(), as they are what establishes the player; the
    // functions registered below them all do.
    registry.Public(BackendOperations::LoginWithDevice, LoginWithDevice);
    registry.Public(BackendOperations::LoginWithGoogle, LoginWithGoogle);
    registry.Function(BackendOperations::LinkGoogle, LinkGoogle);
    registry.Query(BackendOperations::GetCombinedInfo, GetCombinedInfo);
    registry.Query(BackendOperations::RegisterForPush, RegisterForPush);
}

const Topic LoginTopic("login", Define);

} // namespace
} // namespace server
