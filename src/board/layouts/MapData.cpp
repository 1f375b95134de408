#include "board/layouts/MapData.h"

#include "board/tiles/HexDataTypes.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace {

std::vector<int> ReadSymbols(std::string_view line) {
    const std::vector<HexDataType>& kinds = HexDataTypes::Get().HexTypes();
    std::vector<int> ids;
    for (const char symbol : Text::Replace(line, " ", "")) {
        const auto kind = std::ranges::find(kinds, std::string(1, symbol), &HexDataType::Symbol);
        if (kind == kinds.end())
            throw std::invalid_argument(fmt::format("no tile kind has the symbol '{}'", symbol));
        ids.push_back(kind->Id);
    }
    return ids;
}

} // namespace

MapData::MapData(std::string name, std::string_view cells) : Name(std::move(name)) {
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

MapData MapData::FromPicture(std::string name, const std::vector<std::string>& lines) {
    MapData layout(std::move(name));
    layout.Rows = static_cast<int>(lines.size());
    layout.Columns = lines.empty() ? 0 : static_cast<int>(ReadSymbols(lines.front()).size());
    for (const std::string& line : lines) {
        const std::vector<int> ids = ReadSymbols(line);
        if (std::ssize(ids) != layout.Columns)
            throw std::invalid_argument(fmt::format("the line \"{}\" is not as long as the first", line));
        layout.m_Cells.insert(layout.m_Cells.begin(), ids.begin(), ids.end());
    }
    if (layout.m_Cells.empty())
        throw std::invalid_argument("the picture is empty");
    return layout;
}

int MapData::GetHexTypeId(int column, int row) const {
    const bool isInside = !IsRandom() && column >= 0 && column < Columns && row >= 0 && row < Rows;
    return isInside ? m_Cells[row * Columns + column] : HexDataTypes::BaseHexId;
}
