#pragma once

#include "engine/scene/Component.h"

class EntityFigure;
class EntityTemplate;
class Hex;
class IEntity;
struct ObscuredStats;

/// Creates every fighter of a match: places it, gives it its id and team, and hands it to the referee.
/// The operations that choose a tile give null when none is free, and those that take a hex id when it is unknown.
class EntitySpawner : public Component {
public:
    Event<IEntity&> OnEntitySpawned;
    /// The id of the skill (-1 for a map object), the id of the summoner, and the summon.
    Event<int, int, IEntity&> OnSummonSpawned;
    /// The fighter's figure is ready; for a hero, it is dressed. A hero is announced before its figure, every other
    /// fighter after it.
    Event<IEntity&, EntityFigure&> OnEntitySkinSpawned;

    // The player's hero, in the player's look and gear.
    Ref<IEntity> SpawnPlayerEntity(const EntityTemplate& source, Hex& hex, int team);
    Ref<IEntity> SpawnPlayerEntity(const EntityTemplate& source, int team,
                                   const std::vector<std::string>& reservedHexIds = {});
    Ref<IEntity> SpawnPlayerEntity(const EntityTemplate& source, int team, const ObscuredStats& extraStats);
    /// The hero of the introduction, in the base look; the casting controller follows it before its figure is told of.
    Ref<IEntity> SpawnSkinnedPlayerEntity(const EntityTemplate& source, const ObscuredStats& extraStats,
                                          const std::string& hexId, int team);

    Ref<IEntity> SpawnEntity(const EntityTemplate& source, int team);
    Ref<IEntity> SpawnEntity(const EntityTemplate& source, int team, Hex& hex);
    Ref<IEntity> SpawnEntity(const EntityTemplate& source, const std::string& hexId, int team);

    virtual Ref<IEntity> SpawnSummon(const EntityTemplate& source, Hex& hex, int team, int summonerId, int skillId);
    /// A summon of `caster` that no skill made.
    void Summon(Hex& hex, const IEntity& caster, const EntityTemplate& source);

protected:
    void OnCreate() override;

    /// Builds the fighter on its tile, facing the middle of the board; nobody has been told of it yet.
    IEntity& Create(const EntityTemplate& source, Hex& hex, int team, int id);
    bool HasMatchStarted() const { return m_HasMatchStarted; }

private:
    /// Hands the fighter to the referee and announces it, its figure first unless it is a hero still to be dressed.
    void Join(IEntity& entity, bool isDressedLater = false);
    Hex* PickFreeHex(const std::vector<std::string>& reservedHexIds) const;
    /// Null, with an error, when the board has no such tile.
    Hex* FindHex(const std::string& hexId, const EntityTemplate& source) const;

    int m_NextId = 0;
    bool m_HasMatchStarted = false;
};
