#include "board/targets/LineOfSight.h"

#include "board/grid/HexMap.h"
#include "board/tiles/HexDataType.h"

#include <algorithm>

namespace {

/// In half widths and quarter heights of a tile, in which every centre and corner is a whole point.
struct Point {
    int X;
    int Y;

    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
};

Point CentreOf(const Hex& hex) {
    return {2 * hex.GetColumn() + (hex.GetRow() & 1), 3 * hex.GetRow()};
}

int Cross(Point a, Point b) {
    return a.X * b.Y - a.Y * b.X;
}

// Weighted to make the tiles regular, so that a tile on the line lies between its ends exactly when its centre does.
int Dot(Point a, Point b) {
    return 3 * a.X * b.X + a.Y * b.Y;
}

} // namespace

bool LineOfSight::IsBlocked(const HexMap& map, const Hex& from, const Hex& to) {
    const Point line = CentreOf(to) - CentreOf(from);
    const int cornerReach =
        std::max({std::abs(Cross(line, {0, 2})), std::abs(Cross(line, {1, 1})), std::abs(Cross(line, {1, -1}))});

    for (const Hex* hex : map.GetHexes()) {
        if (!hex->Data().IsVisibilityBlocked)
            continue;
        const Point centre = CentreOf(*hex) - CentreOf(from);
        const int along = Dot(line, centre);
        if (along > 0 && along < Dot(line, line) && std::abs(Cross(line, centre)) < cornerReach)
            return true;
    }
    return false;
}
