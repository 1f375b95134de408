#pragma once

#include "board/grid/HexMap.h"
#include "board/tiles/EnvironmentType.h"
#include "engine/scene/Component.h"

#include <map>

class HexComponent;
class HexMapCreator;
class IEntity;
class MatchState;
class ScriptableSkill;
enum class TileTarget;

/// One decided change of a tile.
struct HexChange {
    std::string HexId;
    int TypeId = 0;
};

/// The living board of a match: changes its tiles, and answers who stands where and what can be seen.
/// Every change is decided first and then goes through `UpdateHex` or `UpdateAllHexes`, which an online board
/// overrides to route it through the room before `ApplyHex`.
class HexMapState : public Component {
public:
    Event<const std::string&> OnHexDataChanged;

    explicit HexMapState(EnvironmentType environment = EnvironmentType::Rocky) : m_Environment(environment) {}

    virtual EnvironmentType GetEnvType() const { return m_Environment; }

    /// The kind changes now, and its view after `delay` seconds.
    virtual void UpdateHex(const std::string& hexId, int typeId, float delay = 0);
    /// Each view changes `delayIncrease` seconds after the one before.
    virtual void UpdateAllHexes(const std::vector<HexChange>& changes, float delayIncrease);
    /// Does nothing when the hex was last changed to that kind. Kind -1 is a random passable one.
    void SetHexType(const std::string& hexId, int typeId, float delay = 0);
    void CreateBaseTile(const std::string& hexId);
    /// Lays the kind of an ore or map object on a random free tile of ground or mountain. Its id; empty for none.
    std::string CreateObjectTile(int typeId);
    void RandomizeAllHexes(const std::vector<int>& typeIds, float delayIncrease);
    void RandomizeNonMannedHexes(float delayIncrease);
    void RandomizeModifableHexes();
    /// Turns the two columns, or the two rows, that lie `layer` tiles in from the edge into void.
    void FillHexes(int layer, bool fillHorizontal);
    /// Each of the two in turn along the ring, so that a middle one comes twice.
    std::vector<Hex*> GetHexesToFill(int layer, bool fillHorizontal) const;

    void RefreshHexMannedStates();
    Ref<IEntity> GetEntityOnHex(std::string_view hexId) const;
    std::vector<Hex*> GetMannedHexes() const;
    std::vector<Hex*> GetNonMannedHexes() const;
    /// Neither manned nor impassable.
    std::vector<Hex*> GetPassableHexes() const;
    std::vector<Hex*> GetHexesOfType(int typeId) const;
    /// Includes `source`.
    std::vector<Hex*> GetHexesInDistance(const Hex& source, int distance) const;
    virtual int GetNextRoundDangerIndex(const Hex& hex) const;

    /// True when a tile between the two blocks the line of sight. The same in both directions.
    bool IsBlocked(const Hex& source, const Hex& dest) const;
    /// True when `target` lies within `maxRange` tiles of `source`. The skill is not asked: its range for a caster
    /// is the caller's to work out.
    static bool IsSkillInRange(const ScriptableSkill& skill, const Hex& source, const Hex& target, int maxRange);
    /// The line from `target` toward `source`, without `source`.
    std::vector<Hex*> GetCastPath(Hex& source, Hex& target) const;

    /// Where the AI would aim a tile skill; null for nowhere.
    Hex* GetTerramorphTargetHex(TileTarget castTo, const IEntity& caster, const ScriptableSkill& skill) const;
    /// The obstacle within range that lies most directly on the way to `target`; null for none.
    Hex* GetBestImpassableHex(float range, const Hex& source, const Hex& target) const;
    /// Where `entity` should flee to from `target`: its own tile when nothing is better.
    Hex* GetHexFartherFromTargetSkill(const IEntity& entity, const IEntity& target, int minMoveDistance,
                                      int range) const;
    Hex* GetBestFarthestHex(const std::vector<Hex*>& hexes, const IEntity& entity, const IEntity& target,
                            int minDistance) const;

protected:
    void OnCreate() override;
    void ApplyHex(const std::string& hexId, int typeId, float delay);
    const HexMap& Map() const;

    Ref<HexMapCreator> m_MapCreator;
    Ref<MatchState> m_MatchState;

private:
    EnvironmentType m_Environment;
    std::map<std::string, int> m_HexDataMap;
};
