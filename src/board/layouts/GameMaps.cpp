/*
 * Builds the list of board layouts, from packed content files or from title data, and looks
 * layouts up by name. Both ways start with the base layout at the front, so the list is never
 * empty and a failed lookup has something to return. Packed files are checked strictly, while
 * title data is read leniently and entries without a name are dropped. Get serves the packed list
 * until Load has stored the other one, which then stays for the run.
 */
#include "board/layouts/GameMaps.h"

#include "board/tiles/HexDataTypes.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/time/JsonHelper.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// Cells are numbered row by row: with 8 columns, cell 9 is column 1 of row 1.
void CheckKinds(const MapData& layout, std::vector<std::string>& faults) {
    for (int cell = 0; cell < layout.Columns * layout.Rows; ++cell) {
        const int id = layout.GetHexTypeId(cell % layout.Columns, cell / layout.Columns);
        if (!HexDataTypes::Get().FindHexType(id))
            faults.push_back(fmt::format("no tile kind has the id {}, so it is ground", id));
    }
}

/// A fault in the cells is mended and logged, so that whatever names the layout still finds it.
MapData ReadLayout(const ContentNode& node) {
    const auto name = node.Get<std::string>("Name");
    std::vector<std::string> faults;
    MapData layout = node.Has("Picture")
                         ? MapData::FromPicture(name, node.Get<std::vector<std::string>>("Picture"), faults)
                         : MapData(name, node.Get<std::string>("Data"));
    CheckKinds(layout, faults);
    for (auto fault = faults.begin(); fault != faults.end(); ++fault) {
        // Logs equal faults once: of A, B, A the third finds the first A before itself and is
        // skipped.
        if (std::find(faults.begin(), fault, *fault) == fault)
            Log::Error("{}", node.FaultText(fmt::format("in the layout \"{}\", {}", name, *fault)));
    }
    return layout;
}

} // namespace

GameMaps::GameMaps() : GameMaps(Content::LoadFolder("board/layouts")) {}

GameMaps::GameMaps(const std::vector<ContentNode>& files) : m_Maps{MapData(GameConfigurations::DefaultMapName)} {
    for (const ContentNode& file : files) {
        Content::ReadEachItem(file, "Maps", [this](const ContentNode& node) {
            MapData layout = ReadLayout(node);
            // The list already holds the base layout and those of earlier files, so their names
            // count as taken too.
            if (layout.Name.empty() || FindMap(layout.Name))
                node["Name"].Fail(fmt::format("the name \"{}\" is empty or taken", layout.Name));
            node.RejectUnreadFields();
            m_Maps.push_back(std::move(layout));
        });
    }
}

const GameMaps& GameMaps::Get() {
    return Loaded() ? *Loaded() : Content::Catalog<GameMaps>();
}

std::unique_ptr<GameMaps>& GameMaps::Loaded() {
    static std::unique_ptr<GameMaps> loaded;
    return loaded;
}

bool GameMaps::IsLoaded() {
    return Loaded() != nullptr;
}

void GameMaps::Load(std::string_view json) {
    // Replacing the registry would destroy the layouts that references from Get may still point
    // to.
    if (Loaded()) {
        Log::Info("GameMaps: Maps already loaded, skipping load");
        return;
    }
    // Even an empty text counts as loaded: Get then serves the base layout alone and no longer the
    // packed ones.
    Loaded() = std::make_unique<GameMaps>(FromTitleData(json));
}

GameMaps GameMaps::FromTitleData(std::string_view json) {
    GameMaps maps(BaseOnly{});
    if (json.empty()) {
        Log::Warning("[GameMaps] Map JSON was empty, skipping load");
        return maps;
    }
    for (const std::string& object : JsonHelper::GetJsonObjectArray(json, MapsKey).value_or(std::vector<std::string>{}))
        maps.AddFromTitleData(object);
    return maps;
}

void GameMaps::AddFromTitleData(std::string_view object) {
    // With exceptions off, broken text parses to a value that is no object, so it ends in the
    // warning below like a missing name.
    const nlohmann::json holder = nlohmann::json::parse(object, nullptr, false);
    const auto text = [&](const char* member) {
        return holder.is_object() && holder.contains(member) && holder[member].is_string()
                   ? holder[member].get<std::string>()
                   : std::string();
    };
    // Names may repeat: a lookup finds the first layout of a name.
    if (text("Name").empty()) {
        Log::Warning("[GameMaps] tried to load null map");
        return;
    }
    // Without "Data" the text is empty, which makes the layout random.
    m_Maps.emplace_back(text("Name"), text("Data"));
}

const MapData* GameMaps::FindMap(std::string_view name) const {
    const auto found = std::ranges::find(m_Maps, name, &MapData::Name);
    return found == m_Maps.end() ? nullptr : &*found;
}

const MapData& GameMaps::GetMap(std::string_view name) const {
    const MapData* found = FindMap(name);
    return found ? *found : m_Maps.front();
}

std::string GameMaps::GetRandomPvPMapName() const {
    std::vector<std::string> names;
    for (const MapData& layout : m_Maps) {
        // Matches anywhere in the name and minds the case.
        if (layout.Name.find("pvp") != std::string::npos)
            names.push_back(layout.Name);
    }
    return names.empty() ? GameConfigurations::DefaultMapName : Dice().Pick(names);
}

std::vector<std::string> GameMaps::GetPlayableMapNames() const {
    std::vector<std::string> names;
    for (const MapData& layout : m_Maps) {
        if (layout.Name.find("tutorial") == std::string::npos)
            names.push_back(layout.Name);
    }
    return names;
}
