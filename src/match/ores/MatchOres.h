#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

class ScriptableSkill;
struct Ore;

/// The ore tiles of a match, and what the player has mined from them.
class MatchOres : public Component {
public:
    /// The share of the mined ores that is kept after a loss.
    static constexpr float LossFactor = 0.5f;

    using MinedOres = OrderedMap<const Ore*, int>;

    /// The ore, its hex, the yield, and whether the tile collapsed.
    Event<const Ore&, const std::string&, int, bool> OnOreMined;
    Event<const MinedOres&> OnOresGiven;

    /// Multiplies the yield of each hit.
    float RatioIncreasePer = 1;

    /// Lays it on a random free tile, and answers that tile's id; empty when there is none.
    std::string SpawnOreTile(const Ore& ore);
    bool IsOreTile(const std::string& hexId) const { return m_OresMap.Contains(hexId); }
    /// Null when the hex holds none.
    const Ore* GetOreOnHex(const std::string& hexId) const;
    void AddDurabilityToOres(int amount);
    void MineOre(const std::string& hexId);
    /// Hands over what has been mined, as rewards.
    Obtainables GetMinedOreItems();

private:
    /// One ore tile, and the hits that it still takes.
    struct OreTileData {
        const Ore* Kind = nullptr;
        int CurrentAmount = 0;
    };

    void OnCreate() override;
    void SpawnOreTiles();
    void OnSkillLaunched(const ScriptableSkill* skill, SceneObject* target);
    void OnMatchEnded(bool won);
    Routine DestroyOreTileRoutine(std::string hexId);

    OrderedMap<std::string, OreTileData> m_OresMap;
    MinedOres m_MinedOresMap;
};
