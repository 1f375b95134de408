/*
 * Builds a rectangular board once and answers lookups, filters and neighbour queries with pointers
 * into it. The deque owns the tiles, and growing it at the end doesn't move them, so the pointers
 * in the list stay valid.
 */
#include "board/grid/HexMap.h"

HexMap::HexMap(int columns, int rows, const HexDataType& kind) : m_Columns(columns), m_Rows(rows) {
    // This row-by-row order is what GetHex and IndexOf compute with, so it must not change alone.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            m_Hexes.push_back(&m_Storage.emplace_back(HexCoordinates{column, row}, kind));
    }
}

Hex* HexMap::GetHex(std::string_view id) const {
    const std::optional<HexCoordinates> coordinates = HexCoordinates::Parse(id);
    Hex* hex = coordinates ? GetHex(*coordinates) : nullptr;
    // Only the id itself names the tile: "03,5" or " 3,5" is none.
    return hex && hex->GetID() == id ? hex : nullptr;
}

Hex* HexMap::GetHex(HexCoordinates coordinates) const {
    const auto [column, row] = coordinates;
    // The column needs its own check: on a board 10 wide, (10,0) would otherwise give index 10,
    // which is tile (0,1).
    const bool isInside = column >= 0 && column < m_Columns && row >= 0 && row < m_Rows;
    return isInside ? m_Hexes[row * m_Columns + column] : nullptr;
}

std::vector<Hex*> HexMap::GetHexes(const std::function<bool(const Hex&)>& isWanted) const {
    std::vector<Hex*> hexes = m_Hexes;
    std::erase_if(hexes, [&](const Hex* hex) { return !isWanted(*hex); });
    return hexes;
}

std::vector<Hex*> HexMap::GetHexesInDistance(const Hex& centre, int distance) const {
    return GetHexes([&](const Hex& hex) { return Hex::GetDistance(centre, hex) <= distance; });
}

Hex* HexMap::GetNeighbourHex(const Hex& centre, HexDirection direction) const {
    return GetHex(centre.Coordinates.Neighbour(direction));
}

// Edge tiles get fewer than six, with no null entries: (0,0) has only (1,0) and (0,1) on a board
// of at least two by two.
std::vector<Hex*> HexMap::GetNeighbours(const Hex& centre) const {
    std::vector<Hex*> neighbours;
    for (const HexDirection direction : kHexDirections) {
        if (Hex* neighbour = GetNeighbourHex(centre, direction))
            neighbours.push_back(neighbour);
    }
    return neighbours;
}

std::vector<Hex*> HexMap::GetPassableNeighbours(const Hex& centre) const {
    std::vector<Hex*> neighbours = GetNeighbours(centre);
    std::erase_if(neighbours, [](const Hex* hex) { return hex->IsImpassable(); });
    return neighbours;
}
