/*
 * Ties one kind of pick-up to one tile and to the round it appeared in, which its keeper compares
 * with the current round to let it expire.
 */
#pragma once

#include "engine/world/WorldView.h"
#include "match/flow/MatchSettings.h"

class Hex;

/// One pick-up, bobbing on its tile.
class MatchCollectable : public Component {
public:
    // References, not copies: the kind and the tile both have to outlive the pick-up.
    const MatchCollectableData& Kind;
    const Hex& Tile;
    const int CreationRound;

    MatchCollectable(const MatchCollectableData& kind, const Hex& tile, int creationRound)
        : Kind(kind), Tile(tile), CreationRound(creationRound) {}

    /// Goes up in sparks.
    void Vanish();

private:
    void OnCreate() override;

    WorldView m_View{"match/collectables/MatchCollectable.qml"};
};
