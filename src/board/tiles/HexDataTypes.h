#pragma once

#include "board/tiles/HexDataType.h"

/// Every tile kind: those of the title data in its order, the first being the base kind. The game's rules for them come
/// from the title data at every login, their looks from the files in content/board/tiles; until the first login, and
/// in tools that play without a server, the kinds of those files stand in whole, in rising order of id.
class HexDataTypes {
public:
    static constexpr int BaseHexId = 0;
    static constexpr int MountainHexId = 3;
    static constexpr int WaterHexId = 3;
    static constexpr int VoidHexId = 9;
    /// Stands for a random passable kind where a tile is changed.
    static constexpr int kRandomPassableId = -1;
    /// The danger of a tile that turns void next round.
    static constexpr int VoidDanger = 10;

    HexDataTypes();
    explicit HexDataTypes(const std::vector<ContentNode>& files);
    /// The kinds of the title data's text, in its order, with the looks of the same ids in `looks`.
    HexDataTypes(std::string_view json, const HexDataTypes& looks);

    /// Those of the latest login, else those packed with the game.
    static const HexDataTypes& Get();
    /// Replaces the kinds by those of the title data's text. Tiles of a board built before keep their kinds.
    static void LoadHexTypes(std::string_view json);

    const std::vector<HexDataType>& HexTypes() const { return m_HexTypes; }
    /// Null when no kind has that id.
    const HexDataType* FindHexType(int id) const;
    /// The base kind when no kind has that id.
    const HexDataType& GetHexType(int id) const;
    const HexDataType& GetBaseHexType() const { return m_HexTypes.front(); }
    const HexDataType& GetRandomDataType(bool passable) const;
    /// The `Basic` kinds hold the ids from 0 up to this count.
    int GetNonOreTileTypeAmount() const;

private:
    void AddKind(const ContentNode& node);
    /// False when the kind's id can't be read or is taken.
    bool AddStandIn(const ContentNode& node);

    std::vector<HexDataType> m_HexTypes;
};
