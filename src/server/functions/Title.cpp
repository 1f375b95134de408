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

void Define(Registry& registry) {
    // Read now, so that a fault in the news stops the start rather than every player's title screen.
    registry.GetContent().Get<TitleNews>();
    for (const auto& entry : registry.GetContent().File("backend/title.json").items()) {
        registry.TitleData(entry.key(), entry.value());
    }
    registry.Query(BackendOperations::GetTitleData, GetTitleData);
    registry.Query(BackendOperations::GetTitleNews, GetTitleNews);
    registry.Query(BackendOperations::GetCatalog, GetCatalog);
    registry.Query(BackendFunctions::GetServerDate, GetServerDate);
}

const Topic TitleTopic("title", Define);

} // namespace
} // namespace server
