/*
 * Builds the state that a server holds while it runs, and does the work of a single call on top of
 * it. World loads the content, has the topics fill the definitions from it and serialises what is
 * the same for every caller. A Context then joins that shared World to a database and one call's
 * arguments. Lookups go to the definitions or to SQL, and answers are joined as text, so that
 * members already serialised need no second parse.
 */
#include "server/frame/Context.h"

#include "net/Wire.h"

namespace server {
namespace {

/// The members of an object's JSON text, without its braces.
std::string Inside(const std::string& objectText) {
    // The text must be that of an object without outer whitespace: "{}" gives an empty string, and
    // {"a":1} gives "a":1.
    return objectText.substr(1, objectText.size() - 2);
}

// The comma is added only between two texts that both have something in them, so an empty object
// leaves no stray comma behind.
std::string JoinMembers(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + "," + second;
}

std::string SerializeStaticTitleData(const Definitions& defined) {
    Json members = Json::object();
    for (const auto& [key, value] : defined.TitleData) {
        // Keys with a live value are left out here, because SerializeTitleData adds them on each
        // call and the joined text would otherwise name them twice.
        if (!defined.LiveTitleData.contains(key)) {
            members[key] = value;
        }
    }
    return Inside(net::Serialize(members));
}

} // namespace

// The members are built in the order of their declaration, and each needs the ones before it: the
// content needs the settings, the definitions need the content, and both texts need the
// definitions. Setup is read here because the settings argument has already been moved from.
// Without a seed, two 32-bit draws make up the 64 bits.
World::World(Settings settings)
    : Setup(std::move(settings)),
      Files(Setup.ContentDirectory),
      Defined(Topic::DefineAll(Files)),
      Rolls(Setup.Seed ? *Setup.Seed : std::uint64_t{std::random_device()()} << 32 | std::random_device()()),
      StaticTitleDataMembers(SerializeStaticTitleData(Defined)),
      CatalogText(net::Serialize(Defined.Catalog)) {}

Context::Context(World& world, Database& database, Json arguments)
    : m_World(world),
      m_Database(database),
      m_Arguments(std::move(arguments)),
      m_Now(std::chrono::floor<std::chrono::seconds>(world.Setup.Clock())) {}

Player& Context::Caller() {
    Require(m_Caller.has_value(), BackendErrorCode::NotAuthenticated, "You are not logged in");
    return *m_Caller;
}

std::optional<Player> Context::FindPlayer(const std::string& playerId) {
    if (!Sql().QueryRow("SELECT 1 FROM players WHERE id = ?", playerId)) {
        return std::nullopt;
    }
    return Player(*this, playerId);
}

std::optional<Player> Context::FindPlayerByName(const std::string& displayName) {
    const SqlValue id = Sql().QueryValue("SELECT id FROM players WHERE name_key = ?", FoldName(displayName));
    return id.IsNull() ? std::nullopt : std::optional(Player(*this, id.Text()));
}

Player Context::GetPlayer(const std::string& playerId) {
    const std::optional<Player> player = FindPlayer(playerId);
    Require(player.has_value(), BackendErrorCode::AccountNotFound, "Player not found");
    return *player;
}

Json Context::RunForCaller(const std::string& function, Json arguments) {
    const auto found = m_World.Defined.Endpoints.find(function);
    // A query or a public function is refused just like a name that does not exist.
    Require(found != m_World.Defined.Endpoints.end() && found->second.Kind == Definitions::Access::Change,
            BackendErrorCode::UnknownFunction, "The server has no function " + function);
    // The inner call shares the World and the database but has its own arguments, time and Player
    // object.
    Context inner(m_World, m_Database, std::move(arguments));
    inner.SetCaller(Caller().Id());
    return found->second.Run(inner);
}

Records Context::Objects(const std::string& entityId) {
    return {Sql(), entityId, "object"};
}

std::optional<std::string> Context::FindTitleData(std::string_view key) {
    const auto& live = m_World.Defined.LiveTitleData;
    const auto found = live.find(key);
    return found != live.end() ? found->second(*this) : FindText(m_World.Defined.TitleData, key);
}

std::string Context::SerializeTitleData() {
    Json live = Json::object();
    for (const auto& [key, getValue] : m_World.Defined.LiveTitleData) {
        // A live key without a value keeps the fixed one, if there is one.
        if (const auto value = getValue(*this)) {
            live[key] = *value;
        } else if (const auto fixed = FindText(m_World.Defined.TitleData, key)) {
            live[key] = *fixed;
        }
    }
    return "{" + JoinMembers(m_World.StaticTitleDataMembers, Inside(net::Serialize(live))) + "}";
}

std::string Context::SerializeAnswer(Json result) const {
    if (m_SerializedMembers.empty()) {
        return net::Serialize(result);
    }
    std::string members;
    for (const auto& [key, json] : m_SerializedMembers) {
        // The serialised member replaces one of the same name in the result, so no key appears
        // twice. With "b" added as [3], a result of {"a":1,"b":2} becomes {"b":[3],"a":1}. The
        // result must be an object here, as erasing by key throws on other kinds of JSON.
        result.erase(key);
        members = JoinMembers(members, net::Serialize(key) + ":" + json);
    }
    return "{" + JoinMembers(members, Inside(net::Serialize(result))) + "}";
}

const CatalogItem* Context::FindCatalogItem(std::string_view itemId) const {
    const auto found = m_World.Defined.CatalogIndex.find(itemId);
    // The index holds positions in the catalog, and the pointer leads into the World's own list.
    return found == m_World.Defined.CatalogIndex.end() ? nullptr : &m_World.Defined.Catalog[found->second];
}

} // namespace server
