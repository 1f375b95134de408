#pragma once

#include "contract/BackendRecords.h"
#include "server/frame/Json.h"
#include "server/store/Migrations.h"

#include <functional>
#include <map>
#include <memory>

namespace server {

class Backend;
class Content;
class Context;
class Player;
class Service;

using Handler = std::function<Json(Context&)>;
using PlayerHook = std::function<void(Context&, Player&)>;
using ExperienceHook = std::function<void(Context&, Player&, int gained)>;
/// Runs before the game's write of a record, which it may refuse. It gets the new value.
using RecordHook = std::function<void(Context&, const std::string& value)>;
/// Whether the game may set a statistic to the value; a write that is not accepted is ignored.
using StatisticRule = std::function<bool(Context&, int value)>;
using LiveTitleValue = std::function<std::optional<std::string>(Context&)>;
using ServiceFactory = std::function<std::unique_ptr<Service>(Backend&)>;

/// Something that the caller has just paid for.
struct Purchase {
    std::string ItemId;                ///< The catalog id, or the product id of a real-money purchase.
    const CatalogItem* Item = nullptr; ///< Null for a product that the catalog does not list.
    bool IsRealMoney = false;
};
using PurchaseHook = std::function<void(Context&, const Purchase&)>;

/// Everything that the topics have added to the server.
struct Definitions {
    enum class Access { Change, Query, Public };

    struct Endpoint {
        Access Kind;
        Handler Run;
        /// The game's own server functions answer a call from an ended session with {"validSessionTicket": false},
        /// which the game's gateway checks on every answer; the other calls are refused with an error.
        bool AnswersEndedSession = false;
    };
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Endpoint> Endpoints;
    std::vector<Migration> Migrations;
    TextMap TitleData;
    ByName<LiveTitleValue> LiveTitleData;
    std::vector<CatalogItem> Catalog;
    ByName<size_t> CatalogIndex;
    ByName<std::vector<RecordHook>> WritableUserData;
    ByName<std::vector<RecordHook>> WritableReadOnlyData;
    ByName<std::vector<StatisticRule>> WritableStatistics;
    std::vector<PlayerHook> NewAccountHooks;
    std::vector<PlayerHook> LoginHooks;
    std::vector<std::function<void(Context&)>> TransactionHooks;
    std::vector<ExperienceHook> ExperienceHooks;
    std::vector<PurchaseHook> PurchaseHooks;
    ByName<ServiceFactory> Services;
};

/// What a topic is handed when a server starts, to add its part. Adding a name that is taken throws.
class Registry {
public:
    Registry(std::string topic, const Content& content, Definitions& definitions);

    const Content& GetContent() const { return m_Content; }

    /// A call that changes something. Its answer is stored with the change and replayed when it is sent again.
    void Function(const std::string& name, Handler handler);
    /// A call whose answer is not stored: a read, or a write that is harmless to repeat.
    void Query(const std::string& name, Handler handler);
    /// A call that needs no session.
    void Public(const std::string& name, Handler handler);
    /// A server function of the game, which changes something (as Function).
    void ServerFunction(const std::string& name, Handler handler);
    /// A server function of the game whose answer is not stored (as Query).
    void ServerQuery(const std::string& name, Handler handler);

    /// The topic's own tables; steps are numbered from 1 and added in order.
    void Migration(int number, std::string script);
    /// Tables that only servers sharing a database use; a database of one server never gains them.
    void SharedMigration(int number, std::string script);

    /// A JSON string is served as its bare text, anything else as JSON text.
    void TitleData(const std::string& key, const Json& value);
    /// Title data that depends on the time or on the database; without a value the key is absent.
    void LiveTitleData(const std::string& key, LiveTitleValue value);
    void CatalogItem(::CatalogItem item);

    // Keys that the game may set through the generic writes. Naming one again adds another hook or rule to it.
    void WritableUserData(const std::string& key, RecordHook hook = {});
    void WritableReadOnlyData(const std::string& key, RecordHook hook = {});
    void WritableStatistic(const std::string& name, StatisticRule rule = {});

    // Hooks run inside the transaction of the call that sets them off, in the order of the topics' names.
    void OnNewAccount(PlayerHook hook);
    /// Just before the login payload is read.
    void OnLogin(PlayerHook hook);
    /// At the start of every transaction: for what falls due with time, such as a leaderboard's reset. Keep it cheap.
    void OnTransaction(std::function<void(Context&)> hook);
    void OnExperienceGained(ExperienceHook hook);
    void OnPurchase(PurchaseHook hook);

    /// Something besides the backend that clients can connect to by name, such as rooms or chat.
    void Service(const std::string& name, ServiceFactory factory);

private:
    void AddMigration(server::Migration migration);

    std::string m_Topic;
    const Content& m_Content;
    Definitions& m_Definitions;
};

/// Defined once at file scope, it makes the file's functions part of every server.
class Topic {
public:
    using Definition = void (*)(Registry&);

    Topic(const char* name, Definition define);

    /// Runs every topic's definition, in the order of their names.
    static Definitions DefineAll(const Content& content);
};

} // namespace server
