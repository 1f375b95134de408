#pragma once

class Hex;
class HexMap;

/// Sight runs in a straight line between the centres of two tiles, worked out in whole numbers so that every machine
/// agrees. A line that only grazes tiles is blocked when it grazes one on each side.
namespace LineOfSight {

/// The two tiles themselves never block.
bool IsBlocked(const HexMap& map, const Hex& from, const Hex& to);

} // namespace LineOfSight
