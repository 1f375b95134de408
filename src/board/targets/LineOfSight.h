#pragma once

class Hex;
class HexMap;

/// Sight runs in a straight line between the centres of two tiles, worked out in whole numbers so that every machine
/// agrees. Each tile that blocks sight stops it with its face less a hair: a line that only runs along an edge or
/// through a corner passes, even between two such tiles.
namespace LineOfSight {

/// The two tiles themselves never block.
bool IsBlocked(const HexMap& map, const Hex& from, const Hex& to);

} // namespace LineOfSight
