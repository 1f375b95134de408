#include "contract/ConfigurationData.h"
#include "contract/TitleNews.h"
#include "server/frame/Context.h"

#include <fmt/chrono.h>

namespace server {
namespace {

Json GetTitleData(Context& call) {
    DataResult result;
    for (const std::string& key : call.Args().Texts("Keys")) {
        if (const auto value = call.FindTitleData(key)) {
            result.Data[key] = *value;
        }
    }
    return result;
}

Json GetCatalog(Context& call) {
    call.AddSerializedMember("Catalog", call.GetWorld().CatalogText);
    return Json::object();
}

/// The news as the content writes it, read once.
struct TitleNews {
    explicit TitleNews(const Content& content) : News(content.File("liveops/news.json").get<TitleNewsResult>()) {}

    Json News;
};

Json GetTitleNews(Context& call) {
    return call.GetContent().Get<TitleNews>().News;
}

Json GetServerDate(Context& call) {
    return {{"response", fmt::format(R"({{"currentDateTime":"{:%FT%TZ}"}})", fmt::gmtime(call.UnixTime()))}};
}

constexpr const char* kTitleFile = "backend/title.json";

/// Reads what the game reads of the title data as the game reads it, and its counts as whole numbers, 0 or more, so
/// that a fault stops the start rather than leaving each game on its defaults.
void CheckTitleData(const Json& title) {
    const std::string where = fmt::format("{}: ", kTitleFile);
    for (const char* key : {GameStatics::KEY_MULTIPLAYER_STATE, GameStatics::KEY_EVENT_RARITY}) {
        if (title.contains(key))
            Content::ReadCount(title, key, where);
    }
    if (!title.contains(GameStatics::KEY_CONFIGURATIONS))
        return;
    const Json& config = title.at(GameStatics::KEY_CONFIGURATIONS);
    for (const char* field : {"FreeNameChanges", "NameChangePrice", "TurnDuration", "TurnsToVoidHexes",
                              "MultiplayerSearchEvent", "MultiplayerBotMin", "MultiplayerBotMax"}) {
        if (config.contains(field))
            Content::ReadCount(config, field, where + GameStatics::KEY_CONFIGURATIONS);
    }
    if (config.contains("DismantleResources") && !config.at("DismantleResources").is_number()) {
        throw std::runtime_error(
            fmt::format("content/{}{}.DismantleResources: must be a number", where, GameStatics::KEY_CONFIGURATIONS));
    }
    (void)config.get<ConfigurationData>();
}

void Define(Registry& registry) {
    CheckTitleData(registry.GetContent().File(kTitleFile));
    // Read now, so that a fault in the news stops the start rather than every player's title screen.
    registry.GetContent().Get<TitleNews>();
    for (const auto& entry : registry.GetContent().File(kTitleFile).items()) {
        registry.TitleData(entry.key(), entry.value());
    }
    registry.Query(BackendOperations::GetTitleData, GetTitleData);
    registry.Query(BackendOperations::GetTitleNews, GetTitleNews);
    registry.Query(BackendOperations::GetCatalog, GetCatalog);
    registry.ServerQuery(BackendFunctions::GetServerDate, GetServerDate);
}

const Topic TitleTopic("title", Define);

} // namespace
} // namespace server
