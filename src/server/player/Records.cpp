/*
 * Stores text values under an owner, a store and a key, and reads them back as text, numbers, JSON
 * or flags. The three together identify a row, so the same key can hold different values in a
 * player's separate stores. Nothing is cached: each call runs its own statement.
 */
#include "server/player/Records.h"

#include "contract/TextParsing.h"
#include "net/Wire.h"
#include "server/frame/Refusal.h"

namespace server {

Records::Records(Database& database, std::string ownerId, std::string store)
    : m_Database(database), m_OwnerId(std::move(ownerId)), m_Store(std::move(store)) {}

// Tells a missing record from one that holds an empty text.
std::optional<std::string> Records::Find(std::string_view key) const {
    const SqlValue value = m_Database.QueryValue(
        "SELECT value FROM records WHERE owner_id = ? AND store = ? AND key = ?", m_OwnerId, m_Store, key);
    return value.IsNull() ? std::nullopt : std::optional(value.Text());
}

int Records::GetInt(std::string_view key, int fallback) const {
    // Text that is not a number gives the fallback too, not an error.
    return TextParsing::ParseInt(Get(key)).value_or(fallback);
}

Json Records::GetJson(std::string_view key, Json fallback) const {
    // Likewise, text that does not parse as JSON yields the fallback.
    return net::ParseUntrusted(Get(key)).value_or(std::move(fallback));
}

bool Records::IsTrue(std::string_view key) const {
    return TextParsing::IsTrue(Get(key));
}

TextMap Records::GetAll() const {
    TextMap records;
    for (const Row& row :
         m_Database.Query("SELECT key, value FROM records WHERE owner_id = ? AND store = ?", m_OwnerId, m_Store)) {
        records.emplace(row[0].Text(), row[1].Text());
    }
    return records;
}

// A value set again as it was leaves the row as it is, so that restating it, as a member's every login restates the
// membership, adds nothing to the commit.
void Records::Set(std::string_view key, std::string_view value) {
    m_Database.Write("INSERT INTO records VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (owner_id, store, key) DO UPDATE SET value = excluded.value "
                     "WHERE records.value <> excluded.value",
                     m_OwnerId, m_Store, key, value);
}

int Records::AddInt(std::string_view key, int change) {
    // The sum is checked first and then held at 0 or above: 3 with a change of -5 stores and
    // returns 0.
    const int count = std::max(0, CheckedSum(GetInt(key), change));
    SetInt(key, count);
    return count;
}

void Records::Remove(std::string_view key) {
    m_Database.Write("DELETE FROM records WHERE owner_id = ? AND store = ? AND key = ?", m_OwnerId, m_Store, key);
}

void Records::Clear() {
    // Empties this store alone; the owner's other stores keep their records.
    m_Database.Write("DELETE FROM records WHERE owner_id = ? AND store = ?", m_OwnerId, m_Store);
}

} // namespace server
