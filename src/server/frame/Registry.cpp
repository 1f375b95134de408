/*
 * Gathers what the topics add into one Definitions. Each Topic object puts its name and function
 * into a shared map when it is constructed, and DefineAll later walks that map, handing each
 * function a Registry bound to the common result. The Registry's methods throw on a second use of
 * a name that must be unique, and append where several hooks may share a key. A topic that throws
 * ends DefineAll, so no partly filled result is returned.
 */
#include "server/frame/Registry.h"

#include "server/frame/Content.h"

#include <fmt/format.h>

namespace server {
namespace {

// The map is made on first use, so Topic objects in different files can register during static
// initialisation in whatever order they are constructed. Topics that share a name are both kept.
std::multimap<std::string, Topic::Definition>& GetTopics() {
    static std::multimap<std::string, Topic::Definition> topics;
    return topics;
}

template <typename Map, typename Value>
void AddOnce(Map& map, const std::string& name, Value value) {
    // A name that is taken leaves the map as it was, and the exception tells which name it is.
    if (!map.emplace(name, std::move(value)).second) {
        throw std::logic_error(fmt::format("'{}' is defined twice", name));
    }
}

template <typename Hook>
void AddIfGiven(std::vector<Hook>& hooks, Hook hook) {
    // An empty std::function throws when it is called, so it never enters the list.
    if (hook) {
        hooks.push_back(std::move(hook));
    }
}

} // namespace

Topic::Topic(const char* name, Definition define) {
    GetTopics().emplace(name, define);
}

Definitions Topic::DefineAll(const Content& content) {
    Definitions definitions;
    for (const auto& [name, define] : GetTopics()) {
        try {
            // Each topic gets a Registry of its own, which carries the name that its migrations
            // are counted under.
            Registry registry(name, content, definitions);
            define(registry);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Server topic '{}': {}", name, content.DescribeFault(error)));
        }
    }
    return definitions;
}

Registry::Registry(std::string topic, const Content& content, Definitions& definitions)
    : m_Topic(std::move(topic)), m_Content(content), m_Definitions(definitions) {}

void Registry::Function(const std::string& name, Handler handler) {
    AddOnce(m_Definitions.Endpoints, name, Definitions::Endpoint{Definitions::Access::Change, std::move(handler)});
}

void Registry::Query(const std::string& name, Handler handler) {
    AddOnce(m_Definitions.Endpoints, name, Definitions::Endpoint{Definitions::Access::Query, std::move(handler)});
}

void Registry::Public(const std::string& name, Handler handler) {
    AddOnce(m_Definitions.Endpoints, name, Definitions::Endpoint{Definitions::Access::Public, std::move(handler)});
}

void Registry::ServerFunction(const std::string& name, Handler handler) {
    // The last value sets AnswersEndedSession, which the plain Function leaves false.
    AddOnce(m_Definitions.Endpoints, name,
            Definitions::Endpoint{Definitions::Access::Change, std::move(handler), true});
}

void Registry::ServerQuery(const std::string& name, Handler handler) {
    AddOnce(m_Definitions.Endpoints, name, Definitions::Endpoint{Definitions::Access::Query, std::move(handler), true});
}

void Registry::Migration(int number, std::string script) {
    AddMigration({m_Topic, number, std::move(script)});
}

void Registry::SharedMigration(int number, std::string script) {
    AddMigration({m_Topic, number, std::move(script), true});
}

void Registry::AddMigration(server::Migration migration) {
    // The topic's own and shared migrations are counted together, in one numbering. After steps 1
    // and 2 only 3 is accepted; a gap or a repeated number throws.
    const auto earlier = std::ranges::count(m_Definitions.Migrations, m_Topic, &server::Migration::Topic);
    if (migration.Number != earlier + 1) {
        throw std::logic_error(fmt::format("migration {} is out of order", migration.Number));
    }
    m_Definitions.Migrations.push_back(std::move(migration));
}

void Registry::TitleData(const std::string& key, const Json& value) {
    AddOnce(m_Definitions.TitleData, key, value.is_string() ? value.get<std::string>() : value.dump());
}

void Registry::LiveTitleData(const std::string& key, LiveTitleValue value) {
    AddOnce(m_Definitions.LiveTitleData, key, std::move(value));
}

void Registry::CatalogItem(::CatalogItem item) {
    // The size before the push is the position that the item is about to take, 0 for the first.
    // Indexing comes first, so a repeated id throws before the catalog grows, and the id is read
    // before the item is moved away.
    AddOnce(m_Definitions.CatalogIndex, item.ItemId, m_Definitions.Catalog.size());
    m_Definitions.Catalog.push_back(std::move(item));
}

void Registry::WritableUserData(const std::string& key, RecordHook hook) {
    // The lookup creates the key's entry even when no hook is given, so a key can be listed as
    // writable with an empty list of hooks.
    AddIfGiven(m_Definitions.WritableUserData[key], std::move(hook));
}

void Registry::WritableReadOnlyData(const std::string& key, RecordHook hook) {
    AddIfGiven(m_Definitions.WritableReadOnlyData[key], std::move(hook));
}

void Registry::WritableStatistic(const std::string& name, StatisticRule rule) {
    AddIfGiven(m_Definitions.WritableStatistics[name], std::move(rule));
}

void Registry::OnNewAccount(PlayerHook hook) {
    m_Definitions.NewAccountHooks.push_back(std::move(hook));
}

void Registry::OnLogin(PlayerHook hook) {
    m_Definitions.LoginHooks.push_back(std::move(hook));
}

void Registry::OnTransaction(std::function<void(Context&)> hook) {
    m_Definitions.TransactionHooks.push_back(std::move(hook));
}

void Registry::OnExperienceGained(ExperienceHook hook) {
    m_Definitions.ExperienceHooks.push_back(std::move(hook));
}

void Registry::OnPurchase(PurchaseHook hook) {
    m_Definitions.PurchaseHooks.push_back(std::move(hook));
}

void Registry::Service(const std::string& name, ServiceFactory factory) {
    AddOnce(m_Definitions.Services, name, std::move(factory));
}

} // namespace server
