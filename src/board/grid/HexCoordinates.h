#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The order of every neighbour query. The names are mirrored: `E` leads to the left and `W` to the right.
enum class HexDirection { NE, E, SE, SW, W, NW };

inline constexpr HexDirection kHexDirections[] = {HexDirection::NE, HexDirection::E, HexDirection::SE,
                                                  HexDirection::SW, HexDirection::W, HexDirection::NW};

/// A place on the board. Row 0 is at the bottom of the screen, and odd rows are shifted half a tile to the right.
struct HexCoordinates {
    int Column = 0;
    int Row = 0;

    /// Nothing unless `id` has the form "column,row": a part that is no number must not quietly name column or row 0,
    /// a real tile that the id never meant.
    static std::optional<HexCoordinates> Parse(std::string_view id);
    std::string ToString() const;

    HexCoordinates Neighbour(HexDirection direction) const;
    int DistanceTo(HexCoordinates other) const;

    bool operator==(const HexCoordinates&) const = default;
};
