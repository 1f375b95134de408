#pragma once

#include "board/grid/Hex.h"

#include <deque>
#include <vector>

/// The tiles of a board and which of them touch. Lists are in row order, or in direction order for neighbours.
class HexMap {
public:
    HexMap() = default;
    HexMap(int columns, int rows, const HexDataType& kind);
    HexMap(HexMap&&) = default;
    HexMap& operator=(HexMap&&) = default;

    int Columns() const { return m_Columns; }
    int Rows() const { return m_Rows; }

    /// Null outside the board.
    Hex* GetHex(std::string_view id) const;
    Hex* GetHex(HexCoordinates coordinates) const;
    Hex* GetHex(int column, int row) const { return GetHex(HexCoordinates{column, row}); }
    const std::vector<Hex*>& GetHexes() const { return m_Hexes; }
    /// The place of `hex` in `GetHexes`.
    int IndexOf(const Hex& hex) const { return hex.GetRow() * m_Columns + hex.GetColumn(); }

    std::vector<Hex*> GetHexes(const std::function<bool(const Hex&)>& isWanted) const;
    /// Includes `centre`.
    std::vector<Hex*> GetHexesInDistance(const Hex& centre, int distance) const;

    Hex* GetNeighbourHex(const Hex& centre, HexDirection direction) const;
    std::vector<Hex*> GetNeighbours(const Hex& centre) const;
    /// Leaves out impassable tiles, but not manned ones.
    std::vector<Hex*> GetPassableNeighbours(const Hex& centre) const;

private:
    int m_Columns = 0;
    int m_Rows = 0;
    std::deque<Hex> m_Storage;
    std::vector<Hex*> m_Hexes;
};
