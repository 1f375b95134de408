/*
 * Applies a JSON description to an account through the player's ordinary setters, and writes such
 * a description from an account. Sections that are absent leave what the player has as it is.
 * Listed records, statistics and balances replace the stored values, while items are granted on
 * top of those owned.
 */
#include "server/player/PreparedAccount.h"

#include "server/player/Accounts.h"

namespace server {
namespace {

using Fields = std::map<std::string, Json>;

// A string gives its bare text, without quotes; the number 5 gives "5", and an object its JSON.
std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void Fill(Records records, const Fields& values) {
    for (const auto& [key, value] : values) {
        records.Set(key, AsText(value));
    }
}

void Fill(ItemBag inventory, const Json& items) {
    for (const Json& item : items) {
        // Grant returns the owned copy if there is one, so custom data is then merged into that
        // item key by key.
        const std::string instanceId = inventory.Grant(AsText(item.at("ItemId"))).ItemInstanceId;
        for (const auto& [key, value] : item.value("CustomData", Fields())) {
            inventory.SetCustomData(instanceId, key, AsText(value));
        }
    }
}

} // namespace

void PrepareAccount(Context& context, Player& player, const Json& description) {
    if (description.contains("DisplayName")) {
        // Goes through the normal name rules, so a taken or invalid name in the description is
        // refused.
        player.SetDisplayName(description.at("DisplayName"));
    }
    if (description.contains("AvatarUrl")) {
        player.SetAvatarUrl(AsText(description.at("AvatarUrl")));
    }
    Fill(player.UserData(), description.value("UserData", Fields()));
    Fill(player.ReadOnlyData(), description.value("ReadOnlyData", Fields()));
    Fill(player.Inventory(), description.value("Inventory", Json::array()));
    for (const auto& [name, value] : description.value("Statistics", Fields())) {
        player.Statistics().Set(name, value);
    }
    for (const auto& [code, balance] : description.value("Currencies", Fields())) {
        player.Currencies().Set(code, balance);
    }
    // The next login then reports the account as known instead of new.
    Accounts(context).MarkAsKnown(player);
}

Json DescribeAccount(const Player& player) {
    const PlayerProfile profile = player.GetProfile();
    Json statistics = Json::object();
    // The profile lists statistics as name and value pairs; PrepareAccount expects an object keyed
    // by name.
    for (const auto& [name, value] : profile.Statistics) {
        statistics[name] = value;
    }
    return {{"DisplayName", profile.DisplayName},
            {"AvatarUrl", profile.AvatarUrl},
            {"UserData", player.UserData().GetAll()},
            {"ReadOnlyData", player.ReadOnlyData().GetAll()},
            {"Statistics", statistics},
            {"Currencies", player.Currencies().GetAll()},
            {"Inventory", player.Inventory().GetAll()}};
}

} // namespace server
