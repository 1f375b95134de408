#pragma once

#include <string>

class ContentNode;
class MapData;

/// Checks content that puts fighters on a layout.
namespace LayoutPlaces {

/// Fails `node` unless a layout has that name.
const MapData& FindLayout(const ContentNode& node, const std::string& name);
/// Reads a hex id, which must be a tile of `layout` that can be stood on.
std::string ReadSpawnHex(const ContentNode& hexId, const MapData& layout);

} // namespace LayoutPlaces
