/*
 * Keeps a player's items as rows of the items table, with custom data as JSON text in one column.
 * Reads share one SELECT and one conversion from row to item. Every statement carries the player's
 * id, so an instance id of another player finds, changes and removes nothing.
 */
#include "server/frame/Context.h"

namespace server {
namespace {

// ToInstance reads these columns by position, so their order must match it. The closing space lets
// callers append a further condition or the ordering.
const std::string kSelectItems = "SELECT item_id, instance_id, item_class, custom_data FROM items WHERE player_id = ? ";

ItemInstance ToInstance(const Row& row) {
    return {row[0].Text(), row[1].Text(), row[2].Text(), Json::parse(row[3].Text()).get<TextMap>()};
}

std::optional<ItemInstance> ToInstance(const std::optional<Row>& row) {
    return row ? std::optional(ToInstance(*row)) : std::nullopt;
}

} // namespace

std::vector<ItemInstance> ItemBag::GetAll() const {
    std::vector<ItemInstance> items;
    for (const Row& row : m_Context.Sql().Query(kSelectItems + "ORDER BY serial", m_PlayerId)) {
        items.push_back(ToInstance(row));
    }
    return items;
}

std::optional<ItemInstance> ItemBag::FindInstance(std::string_view instanceId) const {
    return ToInstance(m_Context.Sql().QueryRow(kSelectItems + "AND instance_id = ?", m_PlayerId, instanceId));
}

std::optional<ItemInstance> ItemBag::FindKind(std::string_view itemId) const {
    return ToInstance(m_Context.Sql().QueryRow(kSelectItems + "AND item_id = ?", m_PlayerId, itemId));
}

ItemInstance ItemBag::Grant(std::string_view itemId) {
    // Granting is repeatable: an owned kind comes back with its custom data untouched, before the
    // catalog is even consulted.
    if (const auto owned = FindKind(itemId)) {
        return *owned;
    }
    const CatalogItem* kind = m_Context.FindCatalogItem(itemId);
    Require(kind != nullptr, BackendErrorCode::ItemNotFound, "The catalog has no item " + std::string(itemId));

    ItemInstance item{kind->ItemId, {}, kind->ItemClass, {}};
    // The id has to be unused only among this player's items, since lookups go by player and
    // instance together.
    do {
        item.ItemInstanceId = m_Context.Random().NewId();
    } while (FindInstance(item.ItemInstanceId));
    Database& sql = m_Context.Sql();
    // One past the highest serial keeps GetAll in order of granting: after 4 comes 5. Removing the
    // newest item frees its serial for the next, which does not disturb the order.
    const auto serial = sql.QueryValue("SELECT MAX(serial) FROM items WHERE player_id = ?", m_PlayerId).Int64() + 1;
    sql.Execute("INSERT INTO items VALUES (?, ?, ?, ?, '{}', ?)", m_PlayerId, item.ItemInstanceId, item.ItemId,
                item.ItemClass, serial);
    return item;
}

void ItemBag::Remove(std::string_view instanceId) {
    m_Context.Sql().Execute("DELETE FROM items WHERE player_id = ? AND instance_id = ?", m_PlayerId, instanceId);
}

void ItemBag::SetCustomData(std::string_view instanceId, const std::string& key, const std::string& value) {
    std::optional<ItemInstance> item = FindInstance(instanceId);
    Require(item.has_value(), BackendErrorCode::ItemNotFound, "You do not own that item");
    // The whole map is written back, so the other keys survive only because the item was read
    // first.
    item->CustomData[key] = value;
    m_Context.Sql().Execute("UPDATE items SET custom_data = ? WHERE player_id = ? AND instance_id = ?",
                            Json(item->CustomData).dump(), m_PlayerId, instanceId);
}

} // namespace server
