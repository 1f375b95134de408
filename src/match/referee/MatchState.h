#pragma once

#include "engine/core/Holds.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "match/referee/MatchPlayState.h"
#include "match/referee/MatchResult.h"
#include "match/referee/SyncedAction.h"

class IEntity;
enum class EntityType;

/// The referee: who fights, whose turn it is, and what is still in flight. Subclasses start and end the match.
class MatchState : public Component {
public:
    static constexpr int NOT_SET = -1;
    static constexpr int FIRST_ROUND = 1;

    using Entities = std::vector<Ref<IEntity>>;

    Event<> OnBeforeMatchStarted;
    Event<> OnMatchStarted;
    /// The board is in play and the HUD comes up: once a scene, after the match's start, or as a referee takes up a
    /// match begun in an earlier scene, which starts nothing.
    Event<> OnPlayBegun;
    /// True for a win. `IsMatchOver` may still be false while it is raised.
    Event<bool> OnMatchEnded;
    Event<int> OnBeforeRoundChanged;
    Event<int> OnRoundChanged;
    /// These four carry an entity's id.
    Event<int> OnBeforeTurnEnds;
    Event<int> OnTurnChanged;
    Event<int> OnAfterTurnChanged;
    Event<int> OnEntityDied;
    Event<MatchPlayState> OnPlayStateChanged;
    /// An action was added (true) or removed (false).
    Event<SyncedAction, bool> OnActionsUpdated;

    static MatchResult ConvertResultSimple(bool playerWon);
    static bool IsMultiplayer();
    static bool IsBotMultiplayer();
    /// True in the modes that leave out equipment, orbs and pets.
    static bool IsCustomStatsInUse();

    int Round() const { return m_Round; }
    /// Stays the id of an entity that died on its own turn, until the turn moves on.
    int TurnId() const { return m_TurnId; }
    bool IsMatchOver() const { return m_IsMatchOver; }
    virtual bool IsMatchStarted() const { return m_Round > 0; }
    virtual bool AreOresEnabled() const { return true; }
    virtual bool AreObjectsEnabled() const { return true; }

    MatchPlayState PlayState() const { return m_Intermissions > 0 ? MatchPlayState::Spectator : m_PlayState; }
    void SetPlayState(MatchPlayState state);
    /// In an intermission, as between two waves, the turn stands still and the player only watches. Afterwards the
    /// play state is what it was, not Free: that would hand the input back to a player whose hero auto-play still
    /// plays. Intermissions may overlap, and end with the match at the latest.
    void BeginIntermission();
    void EndIntermission();

    /// Ends the turn. The next begins once nothing is in flight; until then further requests are ignored.
    virtual void SetNextTurn();
    /// True from the end of one turn to the start of the next.
    virtual bool IsTurnChanging() const { return m_IsTurnChanging; }
    bool IsTurnOf(int id) const;
    /// Whether that entity is on turn, or still to come in this round.
    bool HasTurnRemaining(int id) const;
    /// Its place in the turn order; `NOT_SET`, with a warning, for an entity that is not alive.
    int GetAliveEntityIndex(int id) const;

    /// Holds the turn until `holder` removes the action or is destroyed. Within one routine, prefer `ActionHold`.
    void AddAction(const Tracked* holder, SyncedAction action);
    /// Removes one action of that holder and kind, if there is one.
    void RemoveAction(const Tracked* holder, SyncedAction action);
    bool HasActions(SyncedAction action) const;
    bool AreActionsEmpty() const { return !m_ActiveActions.Any(); }
    bool IsOnlyActionOrEmpty(SyncedAction action) const;
    /// `co_await match->ActionsFinished()`
    Wait ActionsFinished() const;

    /// Before the start the entity goes last; during the match, right after the entity on turn.
    void AddAliveEntity(IEntity& entity);
    /// Finds the entity in the scene and puts it last, whether or not the match has started.
    void AddAliveEntity(int id);
    virtual void SetEntityDeath(int entityId, const std::string& entityName) = 0;

    /// The join order, the dead included.
    const std::vector<int>& EntityIds() const { return m_EntityIds; }
    /// The turn order.
    const std::vector<int>& AliveEntityIds() const { return m_AliveEntityIds; }
    const std::vector<std::string>& DeadEntityNames() const { return m_DeadEntityNames; }
    bool IsEntityDead(int id) const;

    /// Those with hit points left, in the order in which they were added.
    Entities GetAliveEntities() const;
    Entities GetAlivePlayers() const;
    Entities GetMyAlivePlayers() const;
    /// The turn order from the entity on turn to the end of the round.
    Entities GetEntitiesOnRound() const;
    int GetAliveEntitiesCount() const { return static_cast<int>(m_AliveEntityIds.size()); }

    /// Each of these is null when there is no such entity.
    Ref<IEntity> GetEntity(int id) const;
    Ref<IEntity> GetEntity(EntityType type) const;
    Ref<IEntity> GetEntityOnTurn() const { return Lookup(m_TurnId); }
    Ref<IEntity> GetEntityOnPrevTurn() const { return Lookup(m_PrevTurnEntityId); }
    Ref<IEntity> GetMyAlivePlayerEntity() const;
    /// The hero, as opposed to a companion.
    Ref<IEntity> GetMyAlivePetPlayerEntity() const;
    Ref<IEntity> GetAlivePlayerEntity(int team) const;
    Ref<IEntity> GetFirstMustKillEntity() const;
    /// The first living enemy of the local player.
    Ref<IEntity> GetRandomEnemyEntity() const;
    /// Searches the whole scene, so it also finds an entity that has not joined yet.
    static Ref<IEntity> FindEntity(int id);

protected:
    /// Raises `OnPlayBegun` unless it has been.
    void BeginPlay();
    void AddAliveEntityBeforeStart(IEntity& entity);
    /// With no `caster` the entity goes last.
    void AddAliveEntityDuringMatch(IEntity& entity, Ref<IEntity> caster);
    void RemoveAliveEntity(IEntity& entity);
    /// Records no name.
    void RemoveAliveEntity(int id);

    /// 0 also means that a new round starts.
    int GetNextOnTurnIndex() const;
    bool ShouldChangeRound() const { return GetNextOnTurnIndex() == 0; }

    /// The two halves of a turn change, between which whatever is in flight has to land.
    void EndTurn();
    void BeginNextTurn();

    virtual Routine SetRoundRoutine(int round);
    virtual Routine SetNextTurnRoutine();
    /// Hands on the turn of an entity that died on it, unless the turn has moved meanwhile.
    virtual Routine ChangeDeathTurnRoutine(float wait);

    void SetMatchOver();
    /// Runs on every turn change just before `OnTurnChanged`.
    virtual void BeforeTurnAnnounced() {}
    /// Runs once a new round and its first turn have been announced.
    virtual void AfterRoundAnnounced(int) {}

private:
    bool m_IsPlayBegun = false;
    /// `GetEntity` without the warning, for lookups where a missing entity is normal.
    Ref<IEntity> Lookup(int id) const;
    void BeginRound(int round);
    void PassTurnTo(int id);
    void AnnounceTurn();
    /// Tells the log and the listeners of the play state that is seen now.
    void AnnouncePlayState(MatchPlayState state);

    Holds<SyncedAction> m_ActiveActions;
    OrderedMap<int, Ref<IEntity>> m_AliveEntitiesMap;
    std::vector<int> m_EntityIds;
    std::vector<int> m_AliveEntityIds;
    std::vector<std::string> m_DeadEntityNames;
    int m_Round = NOT_SET;
    int m_TurnId = NOT_SET;
    int m_PrevTurnEntityId = NOT_SET;
    int m_Intermissions = 0;
    bool m_IsTurnChanging = false;
    bool m_IsMatchOver = false;
    MatchPlayState m_PlayState = MatchPlayState::Free;
};

/// Holds the turn for as long as it exists, however its scope or routine ends.
class ActionHold : private Tracked {
public:
    ActionHold(MatchState& match, SyncedAction action) { match.AddAction(this, action); }
    ActionHold(const ActionHold&) = delete;
};
