#include "server/rooms/RoomDirectory.h"

#include "server/frame/Backend.h"
#include "server/frame/Log.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE room_servers (server TEXT PRIMARY KEY, address TEXT NOT NULL, seen BIGINT NOT NULL);
    CREATE TABLE lobby_rooms (
        name TEXT PRIMARY KEY, server TEXT NOT NULL, lobby TEXT NOT NULL, ranked INTEGER NOT NULL,
        players INTEGER NOT NULL, max_players INTEGER NOT NULL, properties TEXT NOT NULL, opened BIGINT NOT NULL);
    CREATE INDEX lobby_rooms_of_server ON lobby_rooms (server);
)";

constexpr const char* kNewsChannel = "hexbound_lobby";

std::int64_t Milliseconds(RoomDirectory::Time time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

/// Lobby properties are small integers and texts, which JSON keeps apart.
std::string PropertiesToText(const RoomProperties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) {
        object[key] = value.Is<int>() ? Json(value.Int()) : Json(value.Text());
    }
    return object.dump();
}

RoomProperties PropertiesFromText(const std::string& text) {
    RoomProperties properties;
    const Json object = Json::parse(text);
    for (const auto& [key, value] : object.items()) {
        properties[key] = value.is_number_integer() ? RoomValue(value.get<int>()) : RoomValue(value.get<std::string>());
    }
    return properties;
}

void Define(Registry& registry) {
    registry.SharedMigration(1, kTables);
}

const Topic RoomDirectoryTopic("room-directory", Define);

} // namespace

RoomValue ListedRoom::Describe() const {
    return RoomValues{Name, Players, MaxPlayers, PackProperties(Properties)};
}

RoomDirectory::RoomDirectory(Backend& backend, std::string address, const std::string& database, std::string tag,
                             std::function<void()> news)
    : m_Backend(backend),
      m_Address(std::move(address)),
      m_Tag(std::move(tag)),
      m_Server(m_Address + "#" + m_Tag),
      m_News(database, kNewsChannel, {}, std::move(news)) {}

bool RoomDirectory::HasNews() {
    const std::vector<std::string> news = m_News.Take();
    // What was announced while it did not listen is read again too.
    return m_News.TakeOpened() || std::ranges::any_of(news, [this](const std::string& tag) { return tag != m_Tag; });
}

RoomDirectory::~RoomDirectory() {
    try {
        m_Backend.Transact([this](Context& context) {
            context.Sql().Write("DELETE FROM lobby_rooms WHERE server = ?", m_Server);
            context.Sql().Write("DELETE FROM room_servers WHERE server = ?", m_Server);
            context.Sql().Write("SELECT pg_notify(?, ?)", kNewsChannel, m_Tag);
        });
    } catch (const std::exception& error) {
        LogError(fmt::format("The rooms of this server stay listed for a few seconds: {}", error.what()));
    }
}

std::vector<ListedRoom> RoomDirectory::Share(const std::vector<ListedRoom>* own, Time now) {
    std::vector<ListedRoom> rooms;
    m_Backend.Transact([&](Context& context) {
        if (own) {
            Publish(context.Sql(), *own);
        }
        Beat(context.Sql(), now);
        rooms = Read(context.Sql(), now);
    });
    return rooms;
}

std::vector<ListedRoom> RoomDirectory::Read(Time now) {
    std::vector<ListedRoom> rooms;
    m_Backend.Transact([&](Context& context) { rooms = Read(context.Sql(), now); });
    return rooms;
}

void RoomDirectory::Publish(Database& sql, const std::vector<ListedRoom>& rooms) {
    sql.Write("DELETE FROM lobby_rooms WHERE server = ?", m_Server);
    for (const ListedRoom& room : rooms) {
        sql.Write("INSERT INTO lobby_rooms (name, server, lobby, ranked, players, max_players, properties, opened) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  room.Name, m_Server, room.Lobby, int(room.IsRanked), room.Players, room.MaxPlayers,
                  PropertiesToText(room.Properties), Milliseconds(room.Opened));
    }
    // Heard once the transaction commits, and not read back.
    sql.Write("SELECT pg_notify(?, ?)", kNewsChannel, m_Tag);
}

void RoomDirectory::Beat(Database& sql, Time now) {
    const std::int64_t silentSince = Milliseconds(now - kServerSilence);
    sql.Write("INSERT INTO room_servers (server, address, seen) VALUES (?, ?, ?) "
              "ON CONFLICT (server) DO UPDATE SET seen = excluded.seen",
              m_Server, m_Address, Milliseconds(now));
    // A server started again at the same address is done with the rooms of its earlier run.
    constexpr const char* kGone = "(seen < ? OR (address = ? AND server <> ?))";
    sql.Write(fmt::format("DELETE FROM lobby_rooms WHERE server IN (SELECT server FROM room_servers WHERE {})", kGone),
              silentSince, m_Address, m_Server);
    sql.Write(fmt::format("DELETE FROM room_servers WHERE {}", kGone), silentSince, m_Address, m_Server);
}

std::vector<ListedRoom> RoomDirectory::Read(Database& sql, Time now) {
    std::vector<ListedRoom> rooms;
    const std::vector<Row> rows =
        sql.Query("SELECT r.name, r.lobby, r.ranked, r.players, r.max_players, r.properties, s.address, r.server, "
                  "r.opened FROM lobby_rooms r JOIN room_servers s ON s.server = r.server WHERE s.seen >= ? "
                  "ORDER BY r.opened, r.name",
                  Milliseconds(now - kServerSilence));
    for (const Row& row : rows) {
        rooms.push_back({.Name = row[0].Text(),
                         .Lobby = row[1].Text(),
                         .IsRanked = row[2].Int() != 0,
                         .Players = row[3].Int(),
                         .MaxPlayers = row[4].Int(),
                         .Properties = PropertiesFromText(row[5].Text()),
                         .Opened = Time(std::chrono::milliseconds(row[8].Int64())),
                         .Address = row[7].Text() == m_Server ? std::string() : row[6].Text()});
    }
    return rooms;
}

} // namespace server
