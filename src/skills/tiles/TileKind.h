#pragma once

#include <string>
#include <string_view>
#include <vector>

class ContentNode;
class Hex;

/// A kind of tile that a skill lays, counts or asks for.
class TileKind {
public:
    /// From an id, which must name a kind or be -1 for any passable one.
    explicit TileKind(const ContentNode& id);

    int Id() const { return m_Id; }
    bool IsRandom() const;
    bool IsImpassable() const;
    bool IsKindOf(const Hex* hex) const;
    int CountOnBoard() const;

    void LayOn(const Hex& hex, float delay = 0) const;
    /// On every tile within `radius`, the centre included.
    void LayAround(const Hex* centre, int radius) const;
    /// Gives every tile of the board one of `kinds`; with none, deals the board afresh.
    static void DealBoard(const std::vector<TileKind>& kinds);

    /// The name, as a keyword.
    std::string GetHexString() const;
    /// "Turn tile to: Lava", for one tile or for `all`.
    static std::string GetRandomizeString(const std::vector<TileKind>& kinds, bool all);

private:
    int m_Id;
};
