/*
 * Checks the map names and spawn tiles in content against the known layouts, and reports a mistake
 * on the node that holds it.
 */
#include "modes/launch/LayoutPlaces.h"

#include "board/grid/HexCoordinates.h"
#include "board/layouts/GameMaps.h"
#include "board/tiles/HexDataTypes.h"
#include "engine/content/Content.h"

namespace LayoutPlaces {

const MapData& FindLayout(const ContentNode& node, const std::string& name) {
    const MapData* layout = GameMaps::Get().FindMap(name);
    // The dereference below relies on Fail not returning.
    if (!layout)
        node.Fail(fmt::format("there is no layout \"{}\"", name));
    return *layout;
}

std::string ReadSpawnHex(const ContentNode& hexId, const MapData& layout) {
    const std::optional<HexCoordinates> place = HexCoordinates::Parse(hexId.As<std::string>());
    // The bounds are tested before the tile type is looked up. A layout of 10 columns accepts 0 to
    // 9.
    if (!place || place->Column < 0 || place->Column >= layout.Columns || place->Row < 0 || place->Row >= layout.Rows)
        hexId.Fail(fmt::format("\"{}\" has no such tile", layout.Name));
    if (HexDataTypes::Get().GetHexType(layout.GetHexTypeId(place->Column, place->Row)).IsImpassable())
        hexId.Fail(fmt::format("nobody can stand on this tile of \"{}\"", layout.Name));
    // Written anew from the parsed coordinates, not copied from the content's text.
    return place->ToString();
}

} // namespace LayoutPlaces
