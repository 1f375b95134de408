#include "server/frame/Context.h"

namespace server {

std::optional<int> StatisticSheet::Find(std::string_view name) const {
    const SqlValue value =
        m_Context.Sql().QueryValue("SELECT value FROM statistics WHERE player_id = ? AND name = ?", m_PlayerId, name);
    return value.IsNull() ? std::nullopt : std::optional(value.Int());
}

std::vector<StatisticValue> StatisticSheet::GetAll() const {
    std::vector<StatisticValue> statistics;
    for (const Row& row :
         m_Context.Sql().Query("SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name", m_PlayerId)) {
        statistics.push_back({row[0].Text(), row[1].Int()});
    }
    return statistics;
}

void StatisticSheet::Set(std::string_view name, int value) {
    // "updated" moves only with the value, so that whoever reached a score first stays ahead on a leaderboard.
    m_Context.Sql().Write("INSERT INTO statistics VALUES (?, ?, ?, ?) ON CONFLICT (player_id, name) DO UPDATE "
                          "SET value = excluded.value, updated = excluded.updated "
                          "WHERE statistics.value <> excluded.value",
                          m_PlayerId, name, value, m_Context.UnixTime());
}

int StatisticSheet::Add(std::string_view name, int change) {
    const int value = CheckedSum(Get(name), change);
    Set(name, value);
    return value;
}

void StatisticSheet::RaiseTo(std::string_view name, int value) {
    Set(name, std::max(value, Get(name, value)));
}

} // namespace server
