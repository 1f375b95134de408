/*
 * Answers questions about a tile from the shared kind it points at, which must outlive the tile.
 */
#include "board/grid/Hex.h"

#include "board/tiles/HexDataType.h"

Hex::Hex(HexCoordinates coordinates, const HexDataType& data)
    : Coordinates(coordinates), m_Id(coordinates.ToString()), m_Data(&data) {}

void Hex::SetData(const HexDataType& data) {
    m_Data = &data;
    // Raised after the pointer is replaced, so a subscriber that reads Data() gets the new kind.
    OnHexDataChanged.Raise(m_Id);
}

int Hex::GetMPCost() const {
    return IsManned ? MannedHexCost : m_Data->Cost;
}

bool Hex::IsImpassable() const {
    return m_Data->IsImpassable();
}

bool Hex::IsObject() const {
    return m_Data->Type == TileType::Object;
}

bool Hex::IsTargetable() const {
    return m_Data->IsTargetable;
}
