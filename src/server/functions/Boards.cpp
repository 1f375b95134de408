#include "contract/GameStatics.h"
#include "server/frame/Context.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace server {
namespace {

/// The symbols that the layouts' pictures draw tile kinds with.
std::map<char, int> ReadSymbols(const Content& content) {
    std::map<char, int> symbols;
    for (const std::string& file : content.List("board/tiles")) {
        for (const Json& kind : content.File(file).value("Kinds", Json::array())) {
            if (const std::string symbol = kind.value("Symbol", ""); symbol.size() == 1)
                symbols[symbol.front()] = kind.at("Id").get<int>();
        }
    }
    return symbols;
}

/// The cells of a picture as the game reads them: row 0, the bottom line, first. A symbol of no kind is ground.
std::string PictureToCells(const Json& picture, const std::map<char, int>& symbols) {
    std::vector<std::string> rows;
    for (auto line = picture.rbegin(); line != picture.rend(); ++line) {
        std::vector<int> ids;
        for (const char symbol : line->get<std::string>()) {
            if (symbol != ' ')
                ids.push_back(symbols.contains(symbol) ? symbols.at(symbol) : 0);
        }
        rows.push_back(fmt::format("{}", fmt::join(ids, ",")));
    }
    return fmt::format("{}", fmt::join(rows, "|"));
}

/// Every layout by its name and cells, in the order of the files and of the layouts in each.
Json ReadLayouts(const Content& content) {
    const std::map<char, int> symbols = ReadSymbols(content);
    Json maps = Json::array();
    for (const std::string& file : content.List("board/layouts")) {
        for (const Json& layout : content.File(file).value("Maps", Json::array())) {
            const std::string cells =
                layout.contains("Picture") ? PictureToCells(layout.at("Picture"), symbols) : layout.value("Data", "");
            maps.push_back({{"Name", layout.value("Name", "")}, {"Data", cells}});
        }
    }
    return {{"Maps", maps}};
}

/// The rules of every tile kind, without its looks, which the game keeps itself, in rising order of id: the game takes
/// the first for plain ground.
Json ReadTileKinds(const Content& content) {
    std::vector<Json> kinds;
    for (const std::string& file : content.List("board/tiles")) {
        for (const Json& kind : content.File(file).value("Kinds", Json::array())) {
            Json holder = {{"Id", kind.at("Id")}, {"Name", kind.value("Name", "")}};
            for (const char* field : {"IsVisibilityBlocked", "IsTargetable", "Cost", "Danger", "TileType", "Effects"}) {
                if (kind.contains(field))
                    holder[field] = kind.at(field);
            }
            if (kind.contains("Stats"))
                holder["StatsHolder"] = kind.at("Stats");
            kinds.push_back(std::move(holder));
        }
    }
    std::ranges::stable_sort(kinds, {}, [](const Json& kind) { return kind.at("Id").get<int>(); });
    return {{"Data", kinds}};
}

void Define(Registry& registry) {
    registry.TitleData(GameStatics::KEY_MAPS, ReadLayouts(registry.GetContent()));
    registry.TitleData(GameStatics::KEY_HEX_TYPES, ReadTileKinds(registry.GetContent()));
}

const Topic BoardsTopic("boards", Define);

} // namespace
} // namespace server
