#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A layout: the size of a board, and the kind of each of its tiles.
class MapData {
public:
    static constexpr int DefaultColumns = 8;
    static constexpr int DefaultRows = 6;

    std::string Name;
    int Columns = DefaultColumns;
    int Rows = DefaultRows;

    /// `cells` holds kind ids, row 0 first: "0,0,3|0,9,0". The first row fixes the width. Empty gives a random layout.
    explicit MapData(std::string name, std::string_view cells = {});

    /// From lines of tile symbols, top line first. A symbol that no kind has is ground, every line is cut or filled
    /// with ground to the length of the first, and a picture without a tile is a random layout; each such fault is
    /// added to `faults`.
    static MapData FromPicture(std::string name, const std::vector<std::string>& lines,
                               std::vector<std::string>& faults);

    /// The base kind outside the layout, and all over a random one.
    int GetHexTypeId(int column, int row) const;
    bool IsRandom() const { return m_Cells.empty(); }
    /// The name and the number of cells, as in "pvp_1|48"; a random layout has none.
    std::string ToString() const;

private:
    std::vector<int> m_Cells;
};
