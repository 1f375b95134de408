#pragma once

#include "contract/BackendRecords.h"
#include "server/frame/Json.h"
#include "server/store/Database.h"

namespace server {

/// Text records by key: a player's user data or read-only data, or an entity's objects.
class Records {
public:
    /// A topic may name a store of its own, for records that the game never sees.
    Records(Database& database, std::string ownerId, std::string store);

    std::optional<std::string> Find(std::string_view key) const;
    std::string Get(std::string_view key) const { return Find(key).value_or(""); }
    /// The fallback stands in for a record that is absent or malformed.
    int GetInt(std::string_view key, int fallback = 0) const;
    Json GetJson(std::string_view key, Json fallback = Json::object()) const;
    bool IsTrue(std::string_view key) const;
    TextMap GetAll() const;

    void Set(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value) { Set(key, std::to_string(value)); }
    void SetJson(std::string_view key, const Json& value) { Set(key, value.dump()); }
    /// Changes a count, stopping at 0 and refusing an overflow. Returns the new count.
    int AddInt(std::string_view key, int change);
    void Remove(std::string_view key);
    void Clear();

private:
    Database& m_Database;
    std::string m_OwnerId;
    std::string m_Store;
};

} // namespace server
