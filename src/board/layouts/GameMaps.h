#pragma once

#include "board/layouts/MapData.h"

class ContentNode;

/// Every layout, from the files in and below content/board/layouts; content/board/README.md gives their form.
class GameMaps {
public:
    static constexpr const char* kRandomMapName = "Random";

    GameMaps();
    explicit GameMaps(const std::vector<ContentNode>& files);

    static const GameMaps& Get();

    /// Null when no layout has that name: for checking content that refers to one.
    const MapData* FindMap(std::string_view name) const;
    /// The layout "Random" when no layout has that name.
    const MapData& GetMap(std::string_view name) const;
    std::string GetRandomPvPMapName() const;
    std::vector<std::string> GetPlayableMapNames() const;

private:
    std::vector<MapData> m_Maps;
};
