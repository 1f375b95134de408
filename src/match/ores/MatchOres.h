#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class MatchState;
class ObtainableItem;
class ScriptableSkill;
struct Ore;

/// The ore tiles of a match, and what the player has mined from them.
class MatchOres : public Component {
public:
    using MinedOres = OrderedMap<const Ore*, int>;

    /// The ore, its hex, the yield, and whether the tile collapsed.
    Event<const Ore&, const std::string&, int, bool> OnOreMined;
    Event<const MinedOres&> OnOresGiven;

    /// Multiplies the yield of each hit.
    float RatioIncreasePer = 1;

    bool IsOreTile(const std::string& hexId) const { return m_OresMap.Contains(hexId); }
    /// Null when the hex holds none.
    const Ore* GetOreOnHex(const std::string& hexId) const;
    void AddDurabilityToOres(int amount);
    void MineOre(const std::string& hexId);

private:
    /// One ore tile, and the hits that it still takes.
    struct OreTileData {
        const Ore* Kind = nullptr;
        int CurrentAmount = 0;
    };

    OrderedMap<std::string, OreTileData> m_OresMap;
};
