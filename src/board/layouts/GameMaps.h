#pragma once

#include "board/layouts/MapData.h"
#include "contract/GameConfigurations.h"

#include <memory>

class ContentNode;

/// Every layout. The game's come from the title data at the first login; until then, and in tools that play without
/// a server, those packed with the game stand in: the files in and below content/board/layouts, whose form
/// content/board/README.md gives, and from which the server makes its title data.
class GameMaps {
public:
    static constexpr const char* MapsKey = "Maps";

    GameMaps();
    explicit GameMaps(const std::vector<ContentNode>& files);

    /// Those of the title data once they are loaded, else those packed with the game.
    static const GameMaps& Get();
    /// Fills the registry from the title data's text, once in a run: a later call only logs that it skips.
    static void Load(std::string_view json);
    /// The base layout "Random", then those of the title data's text in its order, but for those without a name.
    static GameMaps FromTitleData(std::string_view json);
    static bool IsLoaded();

    /// Null when no layout has that name: for checking content that refers to one.
    const MapData* FindMap(std::string_view name) const;
    /// The layout "Random" when no layout has that name.
    const MapData& GetMap(std::string_view name) const;
    std::string GetRandomPvPMapName() const;
    std::vector<std::string> GetPlayableMapNames() const;

private:
    /// Only the base layout "Random".
    struct BaseOnly {};
    explicit GameMaps(BaseOnly) : m_Maps{MapData(GameConfigurations::DefaultMapName)} {}
    static std::unique_ptr<GameMaps>& Loaded();
    void AddFromTitleData(std::string_view object);

    std::vector<MapData> m_Maps;
};
