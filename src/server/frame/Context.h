#pragma once

// All that a file of server functions needs to include.
#include "contract/BackendFunctions.h"
#include "contract/GameStatics.h"
#include "server/frame/Arguments.h"
#include "server/frame/Content.h"
#include "server/frame/Dice.h"
#include "server/frame/Refusal.h"
#include "server/frame/Registry.h"
#include "server/frame/Settings.h"
#include "server/player/Player.h"

namespace server {

/// What a server keeps for as long as it runs. None of it is player state, which lives only in the database.
struct World {
    explicit World(Settings settings);

    Settings Setup;
    Content Files;
    Definitions Defined;
    Dice Rolls;
    /// What every caller is sent alike, serialised once instead of on each call.
    std::string StaticTitleDataMembers;
    std::string CatalogText;
};

/// What a server function works with: one call inside one transaction. On a shared database a function may be run
/// again after a conflict, so it must change nothing but the database.
class Context {
public:
    Context(World& world, Database& database, Json arguments = Json::object());
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const Arguments& Args() const { return m_Arguments; }

    /// The player whose session made the call.
    Player& Caller();
    void SetCaller(std::string playerId) { m_Caller.emplace(*this, std::move(playerId)); }
    /// Where the call came from (see Peer::Address); empty for this machine and for work that no client called for.
    const std::string& Address() const { return m_Address; }
    void SetAddress(std::string address) { m_Address = std::move(address); }
    std::optional<Player> FindPlayer(const std::string& playerId);
    /// Letter case does not matter.
    std::optional<Player> FindPlayerByName(const std::string& displayName);
    /// Refuses the call when there is no such player.
    Player GetPlayer(const std::string& playerId);
    /// The named objects of a player or a group.
    Records Objects(const std::string& entityId);

    std::optional<std::string> FindTitleData(std::string_view key);
    /// Every key of the title data, live values included, as JSON text.
    std::string SerializeTitleData();
    const std::vector<CatalogItem>& GetCatalog() const { return m_World.Defined.Catalog; }
    const CatalogItem* FindCatalogItem(std::string_view itemId) const;
    const Content& GetContent() const { return m_World.Files; }

    /// The time in UTC, which stands still for the length of the call.
    std::chrono::sys_seconds Now() const { return m_Now; }
    std::int64_t UnixTime() const { return m_Now.time_since_epoch().count(); }
    Dice& Random() { return m_World.Rolls; }
    Database& Sql() { return m_Database; }

    /// Runs another of the game's functions inside this call's transaction, as its caller could have called it alone.
    /// Only functions that change something belong here.
    Json RunForCaller(const std::string& function, Json arguments);

    const Settings& GetSettings() const { return m_World.Setup; }
    const Definitions& GetDefinitions() const { return m_World.Defined; }
    const World& GetWorld() const { return m_World; }

    /// Puts a member that is already JSON text into the answer, beside what the function returns.
    void AddSerializedMember(std::string key, std::string json) {
        m_SerializedMembers[std::move(key)] = std::move(json);
    }
    /// The function's answer with those members, as JSON text.
    std::string SerializeAnswer(Json result) const;

private:
    World& m_World;
    Database& m_Database;
    Arguments m_Arguments;
    std::chrono::sys_seconds m_Now;
    std::optional<Player> m_Caller;
    std::string m_Address;
    TextMap m_SerializedMembers;
};

} // namespace server
