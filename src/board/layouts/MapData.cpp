/*
 * Turns text into a grid of tile kind ids, kept row by row in one flat list, and answers which
 * kind lies at a column and row. The text is either rows of ids with row 0 first, or a picture
 * whose lines run from the top down and are therefore read in reverse. Both ways bring each row to
 * one width, since the index in GetHexTypeId relies on it.
 */
#include "board/layouts/MapData.h"

#include "board/tiles/HexDataTypes.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

std::vector<int> ReadSymbols(std::string_view line, std::vector<std::string>& faults) {
    const std::vector<HexDataType>& kinds = HexDataTypes::Get().HexTypes();
    std::vector<int> ids;
    for (const char symbol : Text::Replace(line, " ", "")) {
        const auto kind = std::ranges::find(kinds, std::string(1, symbol), &HexDataType::Symbol);
        if (kind == kinds.end())
            faults.push_back(fmt::format("no tile kind has the symbol '{}', so it is ground", symbol));
        // An unknown symbol still takes a place, or the tiles after it would shift by one column.
        ids.push_back(kind == kinds.end() ? HexDataTypes::BaseHexId : kind->Id);
    }
    return ids;
}

} // namespace

MapData::MapData(std::string name, std::string_view cells) : Name(std::move(name)) {
    // Leaves the default size of 8 by 6 with no cells, which is what marks a layout as random.
    if (cells.empty())
        return;
    const std::vector<std::string> rows = Text::Split(cells, '|');
    Rows = static_cast<int>(rows.size());
    Columns = static_cast<int>(Text::Split(rows.front(), ',').size());
    for (const std::string& row : rows) {
        std::vector<std::string> ids = Text::Split(row, ',');
        ids.resize(Columns);
        for (const std::string& id : ids)
            m_Cells.push_back(Text::ParseInt(Text::Trim(id)).value_or(HexDataTypes::BaseHexId));
    }
}

std::string MapData::ToString() const {
    return fmt::format("{}|{}", Name, m_Cells.size());
}

MapData MapData::FromPicture(std::string name, const std::vector<std::string>& lines,
                             std::vector<std::string>& faults) {
    std::vector<std::vector<int>> rows;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        rows.push_back(ReadSymbols(*line, faults));
    MapData layout(std::move(name));
    // After the reversal the back row is the picture's first line, which sets the width.
    if (rows.empty() || rows.back().empty()) {
        faults.emplace_back("the picture has no tile, so the board is random");
        return layout;
    }
    layout.Rows = static_cast<int>(rows.size());
    layout.Columns = static_cast<int>(rows.back().size());
    for (size_t row = 0; row < rows.size(); ++row) {
        if (std::ssize(rows[row]) != layout.Columns) {
            // Undoes the reversal: of three lines, row 0 is lines[2].
            faults.push_back(
                fmt::format("the line \"{}\" is not as long as the first, so it is cut or filled with ground",
                            lines[lines.size() - 1 - row]));
            rows[row].resize(layout.Columns, HexDataTypes::BaseHexId);
        }
        layout.m_Cells.insert(layout.m_Cells.end(), rows[row].begin(), rows[row].end());
    }
    return layout;
}

int MapData::GetHexTypeId(int column, int row) const {
    // A random layout has a size but no cells, so the bounds alone would not keep the index valid.
    const bool isInside = !IsRandom() && column >= 0 && column < Columns && row >= 0 && row < Rows;
    // In "0,0,3|0,9,0" column 1 of row 1 is index 1 * 3 + 1 = 4, the 9.
    return isInside ? m_Cells[row * Columns + column] : HexDataTypes::BaseHexId;
}
