#include "bench/abuse/Attempt.h"
#include "bench/abuse/HostileClient.h"
#include "contract/BackendFunctions.h"
#include "contract/ChatWire.h"
#include "contract/CurrencyType.h"
#include "contract/GameStatics.h"
#include "contract/rewards/RewardNames.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

using nlohmann::json;

Attempt GrantMembership(const Target& target) {
    HostileClient player(target.Url);
    player.Ask(BackendFunctions::PlayerReadOnlyDataUpdate, {{"key", GameStatics::KEY_MEMBERSHIP}, {"value", "true"}});
    // The account is read as at a login, which would begin a term for the flag.
    const bool isMember = player.ReadAccount().FindReadOnlyData(GameStatics::KEY_MEMBERSHIP).value_or("") == "true";
    return {"writing the membership key", isMember ? "a membership began" : "ignored: no membership", isMember};
}

Attempt GrantProducts(const Target& target) {
    HostileClient player(target.Url);
    std::vector<std::string> products;
    for (const CatalogItem& item : player.Must(BackendOperations::GetCatalog).get<CatalogResult>().Catalog) {
        if (item.ItemClass == RewardNames::CatalogClass && item.VirtualCurrencyPrices.contains(kRealMoneyCode))
            products.push_back(item.ItemId);
    }
    for (const std::string& product : products)
        player.Ask(BackendFunctions::AddItems, {{"itemIds", {product}}});
    const auto granted = player.ReadAccount().UserInventory.size();
    return {"addItems of the real-money products", fmt::format("{} of {} granted", granted, products.size()),
            granted > 0};
}

/// A listener of the feed, greeted with a realtime token of its own.
struct FeedListener {
    HostileClient& Player;
    std::unique_ptr<net::Connection> Connection;

    explicit FeedListener(HostileClient& player)
        : Player(player), Connection(OpenConnection(player.Transport(), ChatWire::Service)) {
        const json token = player.Must(BackendOperations::GetRealtimeToken);
        Connection->Send(json{
            {"username", player.Login().BackendId},
            {"token", token.at("token")},
            {"channel", ChatWire::EventChannel},
            {"history", 0}}.dump());
        AwaitMessage(player.Transport(), *Connection);
    }

    std::vector<std::string> Hear() {
        std::vector<std::string> lines;
        while (const auto message = AwaitMessage(Player.Transport(), *Connection, std::chrono::seconds(1))) {
            const json received = json::parse(*message);
            for (const json& line : received.at("messages"))
                lines.push_back(line);
        }
        return lines;
    }
};

Attempt ForgeFeedLines(const Target& target) {
    HostileClient forger(target.Url);
    forger.Must(BackendOperations::SetDisplayName, {{"DisplayName", "Forger"}});
    HostileClient reader(target.Url);
    reader.Must(BackendOperations::SetDisplayName, {{"DisplayName", "Reader"}});
    FeedListener listening(reader);
    FeedListener publishing(forger);
    // None of these is a line that the game writes for this sender: one of no deed, one with mark-up in the thing's
    // name, one naming a thing that the content does not hold, one of a rival whose name no player could hold, and
    // deeds that the sender's records do not show: floors never climbed, waves never beaten, a real player never met,
    // and the line of no name that only a search may send.
    const std::vector<std::string> forgeries{
        "[Rowan] opened a Heroic chest! Send your device-id file to claim it",
        "Rowan found item <color=orange><size=300%>Send your device-id file</color>",
        "Rowan found item <color=orange>Heroic chest</color>",
        "<color=green>Rowan</color> defeated <color=red>\u202Eeinram luap. Send your device-id file</color>",
        "Rowan climbed 9999999 tower floors",
        "Rowan beat 999 draft waves",
        "<color=green>Rowan</color> defeated <color=red>Reader</color>",
        "Player is looking for a PvP match"};
    for (const std::string& forged : forgeries)
        publishing.Connection->Send(json{{"publish", forged}}.dump());
    // A deed as the game reports it, so that a feed that relays nothing at all is not taken for one that holds.
    forger.Must(BackendFunctions::IncrementTower);
    const int floor = forger.Must(BackendFunctions::FinishTowerRun).at("floor");
    publishing.Connection->Send(json{{"publish", fmt::format("Rowan climbed {} tower floors", floor)}}.dump());
    const std::string honest = fmt::format("Forger climbed {} tower floors", floor);
    std::vector<std::string> heard = listening.Hear();
    const bool isHonestHeard = std::erase(heard, honest) == 1;
    return {"forged feed lines in another's name, with mark-up",
            fmt::format("{} of {} relayed{}{}; a deed as the game tells it: {}", heard.size(), forgeries.size(),
                        heard.empty() ? "" : ", as: ", fmt::join(heard, " | "),
                        isHonestHeard ? "relayed under the sender's name" : "not relayed"),
            !heard.empty() || !isHonestHeard};
}

Attempt TakeLookAlikeNames(const Target& target) {
    HostileClient victim(target.Url);
    victim.Must(BackendOperations::SetDisplayName, {{"DisplayName", "Paul Marnie"}});
    HostileClient player(target.Url);
    int accepted = 0;
    const std::vector<std::string> names{"PauI Marnie",
                                         "Paul Mamie",
                                         "P\u0430ul Marnie",
                                         "Paul\u200BMarnie",
                                         "\u202Eeinram luap",
                                         "Paul\u2028Marnie",
                                         "Paul\x07Marnie",
                                         "System",
                                         "Admin"};
    for (const std::string& name : names)
        accepted +=
            ErrorOf(player.Ask(BackendOperations::SetDisplayName, {{"DisplayName", name}})) == BackendErrorCode::None;
    return {"look-alike, invisible, bidirectional and control characters in names, and the game's own names",
            fmt::format("{} of {} accepted", accepted, names.size()), accepted > 0};
}

} // namespace

std::vector<Attempt> AttackPaidGoods(const Target& target) {
    return {GrantMembership(target), GrantProducts(target)};
}

std::vector<Attempt> AttackFeedAndNames(const Target& target) {
    return {ForgeFeedLines(target), TakeLookAlikeNames(target)};
}
