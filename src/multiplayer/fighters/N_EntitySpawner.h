#pragma once

#include "contract/rooms/RoomValue.h"
#include "entities/spawning/EntitySpawner.h"

/// Creates the fighters of an online duel: this client's own at once, and the opponent's when the room announces them.
/// Its tile and hit points travel with the announcement; its id and team follow from its view.
class N_EntitySpawner : public EntitySpawner {
public:
    /// This client's hero, on its corner of the board.
    void SpawnRealtimePlayer();
    /// It joins the turn order once the room has passed on the master's word. `OnSummonSpawned` is raised here alone.
    Ref<IEntity> SpawnSummon(const EntityTemplate& source, Hex& hex, int team, int summonerId, int skillId) override;

private:
    void OnCreate() override;
    void OnInstantiated(int viewId, const std::string& templateName, const RoomValues& arguments);
    IEntity& Build(int viewId, const EntityTemplate& source, Hex& hex, int maxHP);
    /// A hero's object is named by its relation to this client's own.
    std::string ObjectName(const EntityTemplate& source, int owner) const;
};
