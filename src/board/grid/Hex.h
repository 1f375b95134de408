#pragma once

#include "board/grid/HexCoordinates.h"
#include "engine/core/Event.h"

struct HexDataType;

/// One tile of the board. It lives as long as its match scene, so whatever belongs to that scene may keep a `Hex*`.
class Hex : public Tracked {
public:
    static constexpr int MannedHexCost = 99;

    /// Raised with the id whenever the kind is set, even to the same one.
    Event<const std::string&> OnHexDataChanged;
    /// True while a living entity stands here. The entities write it as they come and go.
    bool IsManned = false;
    const HexCoordinates Coordinates;

    Hex(HexCoordinates coordinates, const HexDataType& data);
    Hex(const Hex&) = delete;

    /// "column,row"
    const std::string& GetID() const { return m_Id; }
    int GetColumn() const { return Coordinates.Column; }
    int GetRow() const { return Coordinates.Row; }

    const HexDataType& Data() const { return *m_Data; }
    /// In a match, change tiles through `HexMapState`, which also tells the view and whoever stands here.
    void SetData(const HexDataType& data);

    int GetMPCost() const;
    bool IsImpassable() const;
    /// Neither impassable nor manned.
    bool IsFree() const { return !IsManned && !IsImpassable(); }
    /// Holds an ore or a destructible map object.
    bool IsObject() const;
    bool IsTargetable() const;

    /// In steps, whatever lies between.
    static int GetDistance(const Hex& a, const Hex& b) { return a.Coordinates.DistanceTo(b.Coordinates); }

private:
    std::string m_Id;
    const HexDataType* m_Data;
};
