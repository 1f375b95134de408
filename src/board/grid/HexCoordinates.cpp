/*
 * Converts between tile ids and offset coordinates, and finds neighbours and distances on a grid
 * whose odd rows are shifted.
 */
#include "board/grid/HexCoordinates.h"

#include "engine/text/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// Removes the row shift so that distances become plain arithmetic. Taking off the parity bit first
// keeps the division exact for negative rows too: row -3 gives -2, where -3 / 2 would give -1.
int AxialColumn(HexCoordinates tile) {
    return tile.Column - (tile.Row - (tile.Row & 1)) / 2;
}

} // namespace

std::optional<HexCoordinates> HexCoordinates::Parse(std::string_view id) {
    const size_t comma = id.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> column = Text::ParseInt(id.substr(0, comma));
    const std::optional<int> row = Text::ParseInt(id.substr(comma + 1));
    if (!column || !row)
        return std::nullopt;
    return HexCoordinates{*column, *row};
}

std::string HexCoordinates::ToString() const {
    return fmt::format("{},{}", Column, Row);
}

HexCoordinates HexCoordinates::Neighbour(HexDirection direction) const {
    // The column up or down to the left: Column - 1 from an even row, Column from an odd one.
    const int left = Column - 1 + (Row & 1);
    const HexCoordinates neighbours[] = {{left, Row + 1},     {Column - 1, Row}, {left, Row - 1},
                                         {left + 1, Row - 1}, {Column + 1, Row}, {left + 1, Row + 1}};
    return neighbours[static_cast<int>(direction)];
}

// From (0,0) to (2,3) the axial columns are 0 and 1, so the differences are -1, -3 and -4: four
// steps.
int HexCoordinates::DistanceTo(HexCoordinates other) const {
    const int columns = AxialColumn(*this) - AxialColumn(other);
    const int rows = Row - other.Row;
    return std::max({std::abs(columns), std::abs(rows), std::abs(columns + rows)});
}
