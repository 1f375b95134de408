#pragma once

class Hex;
class HexMap;

/// Sight runs in a straight line between the centres of two tiles, worked out in whole numbers so that every machine
/// agrees. The face of every tile that blocks sight stops it, and so does its edge or corner where the line only
/// touches it.
namespace LineOfSight {

/// The two tiles themselves never block.
bool IsBlocked(const HexMap& map, const Hex& from, const Hex& to);

} // namespace LineOfSight
