#include "match/referee/MatchState.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntity.h"
#include "modes/unlocks/GameModeTracker.h"
#include "skills/SkillEnums.h"

namespace {

int IndexOf(const std::vector<int>& ids, int id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? MatchState::NOT_SET : static_cast<int>(found - ids.begin());
}

/// Goes last when the place is past the end, or is none: a caster that is no longer in the list leaves the new
/// entity at the end of the order rather than ahead of everybody.
void InsertAt(std::vector<int>& ids, int index, int id) {
    ids.insert(index <= 0 || index > static_cast<int>(ids.size()) ? ids.end() : ids.begin() + index, id);
}

template <typename Test>
MatchState::Entities Filter(MatchState::Entities entities, Test test) {
    std::erase_if(entities, [&](const Ref<IEntity>& entity) { return !test(*entity); });
    return entities;
}

/// How the log names an entity.
std::string TextForm(const IEntity& entity) {
    return fmt::format("{} (id: {})", entity.GetName(), entity.GetId());
}

template <typename Test>
Ref<IEntity> First(const MatchState::Entities& entities, Test test) {
    const auto found = std::ranges::find_if(entities, [&](const Ref<IEntity>& entity) { return test(*entity); });
    return found == entities.end() ? nullptr : *found;
}

} // namespace

MatchResult MatchState::ConvertResultSimple(bool playerWon) {
    return playerWon ? MatchResult::Win : MatchResult::Lose;
}

bool MatchState::IsMultiplayer() {
    return Scenes::ActiveName() == "Game_Multiplayer";
}

bool MatchState::IsBotMultiplayer() {
    return Scenes::ActiveName() == "Game_MultiplayerBot";
}

bool MatchState::IsCustomStatsInUse() {
    const GameMode mode = GameModeTracker::Mode();
    return mode == GameMode::Multiplayer_Skill || mode == GameMode::Draft;
}

void MatchState::BeginPlay() {
    if (!std::exchange(m_IsPlayBegun, true))
        OnPlayBegun.Raise();
}

void MatchState::SetPlayState(MatchPlayState state) {
    if (m_PlayState == state)
        return;
    m_PlayState = state;
    if (m_Intermissions == 0)
        AnnouncePlayState(state);
    else
        Log::Info("[MatchState] SetPlayState: {}", EnumName(state));
}

void MatchState::BeginIntermission() {
    AddAction(this, SyncedAction::Intermission);
    if (m_Intermissions++ == 0 && m_PlayState != MatchPlayState::Spectator)
        AnnouncePlayState(MatchPlayState::Spectator);
}

void MatchState::EndIntermission() {
    if (m_Intermissions == 0)
        return;
    RemoveAction(this, SyncedAction::Intermission);
    if (--m_Intermissions == 0 && m_PlayState != MatchPlayState::Spectator)
        AnnouncePlayState(m_PlayState);
}

void MatchState::AnnouncePlayState(MatchPlayState state) {
    Log::Info("[MatchState] SetPlayState: {}", EnumName(state));
    OnPlayStateChanged.Raise(state);
}

void MatchState::SetMatchOver() {
    m_IsMatchOver = true;
    while (m_Intermissions > 0)
        EndIntermission();
}

void MatchState::SetNextTurn() {
    // A second request while the first still waits on the gate would end the next fighter's turn before it began.
    // One after the end, as from an AI finishing the turn on which the last enemy fell, would count a round that was
    // never played into what the finish reads afterwards: the adventure's stars, the raid's boast of rounds.
    if (m_IsTurnChanging || m_IsMatchOver)
        return;
    EndTurn();
    Start(ShouldChangeRound() ? SetRoundRoutine(++m_Round) : SetNextTurnRoutine());
}

void MatchState::EndTurn() {
    m_IsTurnChanging = true;
    OnBeforeTurnEnds.Raise(m_TurnId);
}

Routine MatchState::SetRoundRoutine(int round) {
    m_IsTurnChanging = true;
    co_await ActionsFinished();
    if (m_IsMatchOver)
        Log::Warning("[MatchState] SetRoundRoutine, Match over!");
    else
        BeginRound(round);
}

Routine MatchState::SetNextTurnRoutine() {
    co_await ActionsFinished();
    if (m_IsMatchOver)
        Log::Warning("[MatchState] SetNextTurnRoutine, Match over!");
    else
        BeginNextTurn();
}

void MatchState::BeginNextTurn() {
    // Everyone who was still to come may have died during the wait. Handing the turn to the first in the order then
    // would open a new round without counting it, so that cooldowns and timed effects would skip a round.
    if (ShouldChangeRound()) {
        BeginRound(std::max(m_Round + 1, FIRST_ROUND));
    } else {
        const int index = GetNextOnTurnIndex();
        PassTurnTo(m_AliveEntityIds[index]);
        Log::Info("[MatchState] Next turn: {} (id: {})", index, m_TurnId);
        AnnounceTurn();
    }
}

Routine MatchState::ChangeDeathTurnRoutine(float wait) {
    const int deadId = m_TurnId;
    co_await Seconds(wait);
    // The turn may have moved on meanwhile, by an end of turn that was already under way: a second hand-over would
    // take the turn from the fighter who has just received it.
    if (m_TurnId == deadId) {
        Log::Info("[SpMatchState] Entity that died was on turn, changing turn");
        SetNextTurn();
    }
}

void MatchState::BeginRound(int round) {
    m_Round = round;
    PassTurnTo(m_AliveEntityIds.at(0));
    OnBeforeRoundChanged.Raise(round);
    Log::Info("[MatchState] Set round: {} (id: {})", round, m_TurnId);
    OnRoundChanged.Raise(round);
    AnnounceTurn();
    AfterRoundAnnounced(round);
}

void MatchState::PassTurnTo(int id) {
    m_PrevTurnEntityId = std::exchange(m_TurnId, id);
    m_IsTurnChanging = false;
}

void MatchState::AnnounceTurn() {
    BeforeTurnAnnounced();
    OnTurnChanged.Raise(m_TurnId);
    OnAfterTurnChanged.Raise(m_TurnId);
}

int MatchState::GetNextOnTurnIndex() const {
    if (m_TurnId == NOT_SET)
        return 0;
    // The join order still knows where an entity stood that died on its turn.
    for (size_t i = IndexOf(m_EntityIds, m_TurnId) + 1; i < m_EntityIds.size(); ++i) {
        if (const int index = IndexOf(m_AliveEntityIds, m_EntityIds[i]); index != NOT_SET)
            return index;
    }
    return 0;
}

bool MatchState::IsTurnOf(int id) const {
    return m_Round != NOT_SET && m_TurnId == id;
}

bool MatchState::HasTurnRemaining(int id) const {
    const int index = GetAliveEntityIndex(id);
    return index != NOT_SET && index >= IndexOf(m_AliveEntityIds, m_TurnId);
}

int MatchState::GetAliveEntityIndex(int id) const {
    const int index = IndexOf(m_AliveEntityIds, id);
    if (index == NOT_SET)
        Log::Warning("[MatchState] Couldn't get index for entity: {}", id);
    return index;
}

// Each action is held in the name of its holder, and ends at the latest with it. Held by kind alone, an effect whose
// object is destroyed before it ends, as a fighter taken off the board in the middle of its launch, would hold every
// turn change for the rest of the match, and one effect's second removal would release another's that still plays.
void MatchState::AddAction(const Tracked* holder, SyncedAction action) {
    m_ActiveActions.Add(holder, action);
    OnActionsUpdated.Raise(action, true);
}

void MatchState::RemoveAction(const Tracked* holder, SyncedAction action) {
    if (m_ActiveActions.Remove(holder, action))
        OnActionsUpdated.Raise(action, false);
}

bool MatchState::HasActions(SyncedAction action) const {
    return std::ranges::count(m_ActiveActions.Kinds(), action) > 0;
}

bool MatchState::IsOnlyActionOrEmpty(SyncedAction action) const {
    std::vector<SyncedAction> kinds = m_ActiveActions.Kinds();
    // An intermission is no effect to wait out, and may last as long as the player likes.
    std::erase(kinds, SyncedAction::Intermission);
    return kinds.empty() || kinds == std::vector{action};
}

Wait MatchState::ActionsFinished() const {
    return Until([match = Ref<const MatchState>(this)] { return !match || match->AreActionsEmpty(); });
}

void MatchState::AddAliveEntity(IEntity& entity) {
    if (IsMatchStarted())
        AddAliveEntityDuringMatch(entity, GetEntityOnTurn());
    else
        AddAliveEntityBeforeStart(entity);
}

void MatchState::AddAliveEntityBeforeStart(IEntity& entity) {
    const int id = entity.GetId();
    if (m_AliveEntitiesMap.Contains(id)) {
        Log::Warning("[MatchState] Couldn't add entity: {}", id);
        return;
    }
    m_AliveEntitiesMap[id] = &entity;
    m_AliveEntityIds.push_back(id);
    m_EntityIds.push_back(id);
}

void MatchState::AddAliveEntity(int id) {
    if (m_AliveEntitiesMap.Contains(id)) {
        Log::Warning("[MatchState] Couldn't add entity: {}", id);
        return;
    }
    if (const Ref<IEntity> entity = FindEntity(id)) {
        AddAliveEntityBeforeStart(*entity);
        Log::Info("[MatchState] AddAliveEntity: {}", id);
    }
}

void MatchState::AddAliveEntityDuringMatch(IEntity& entity, Ref<IEntity> caster) {
    const int id = entity.GetId();
    if (m_AliveEntitiesMap.Contains(id)) {
        Log::Warning("[MatchState][WARNING] Couldn't add entity: {}", TextForm(entity));
        return;
    }
    m_AliveEntitiesMap[id] = &entity;
    if (caster) {
        InsertAt(m_AliveEntityIds, GetAliveEntityIndex(caster->GetId()) + 1, id);
        InsertAt(m_EntityIds, IndexOf(m_EntityIds, caster->GetId()) + 1, id);
    } else {
        m_AliveEntityIds.push_back(id);
        m_EntityIds.push_back(id);
    }
    Log::Info("[MatchState] AddAliveEntityDuringMatch: {}", TextForm(entity));
}

void MatchState::RemoveAliveEntity(IEntity& entity) {
    m_DeadEntityNames.push_back(entity.GetName());
    if (!m_AliveEntitiesMap.Remove(entity.GetId())) {
        Log::Warning("[MatchState] Couldn't remove entity: {}", TextForm(entity));
        return;
    }
    std::erase(m_AliveEntityIds, entity.GetId());
    Log::Info("[MatchState] RemoveAliveEntity: {}", TextForm(entity));
}

void MatchState::RemoveAliveEntity(int id) {
    if (!m_AliveEntitiesMap.Remove(id)) {
        Log::Warning("[MatchState] Couldn't remove entity: {}", id);
        return;
    }
    std::erase(m_AliveEntityIds, id);
    Log::Info("[MatchState] RemoveAliveEntity (id: {})", id);
}

bool MatchState::IsEntityDead(int id) const {
    return !m_AliveEntitiesMap.Contains(id);
}

MatchState::Entities MatchState::GetAliveEntities() const {
    Entities alive;
    for (const auto& [id, entity] : m_AliveEntitiesMap) {
        if (entity && entity->IsAlive())
            alive.push_back(entity);
    }
    return alive;
}

MatchState::Entities MatchState::GetAlivePlayers() const {
    return Filter(GetAliveEntities(), [](IEntity& entity) { return entity.IsPlayer(); });
}

MatchState::Entities MatchState::GetMyAlivePlayers() const {
    return Filter(GetAlivePlayers(), [](IEntity& entity) { return entity.IsMine(); });
}

MatchState::Entities MatchState::GetEntitiesOnRound() const {
    Entities remaining;
    for (auto id = std::ranges::find(m_AliveEntityIds, m_TurnId); id != m_AliveEntityIds.end(); ++id) {
        if (const Ref<IEntity> entity = Lookup(*id))
            remaining.push_back(entity);
    }
    return remaining;
}

Ref<IEntity> MatchState::GetEntity(int id) const {
    const Ref<IEntity> entity = Lookup(id);
    if (!entity)
        Log::Info("[MatchState][WARNING] GetEntity (id: {}) was not found", id);
    return entity;
}

Ref<IEntity> MatchState::Lookup(int id) const {
    const Ref<IEntity>* found = m_AliveEntitiesMap.Find(id);
    return found ? *found : nullptr;
}

Ref<IEntity> MatchState::GetEntity(EntityType type) const {
    return First(GetAliveEntities(), [&](IEntity& entity) { return entity.GetEntityType() == type; });
}

Ref<IEntity> MatchState::GetMyAlivePlayerEntity() const {
    return First(GetAlivePlayers(), [](IEntity& entity) { return entity.IsMine(); });
}

Ref<IEntity> MatchState::GetMyAlivePetPlayerEntity() const {
    const Entities mine = GetMyAlivePlayers();
    const Ref<IEntity> hero = First(mine, [](IEntity& entity) { return entity.IsPetController(); });
    if (!hero)
        Log::Warning("[MatchState] GetMyPlayerEntity: Not found ({})", mine.size());
    return hero;
}

Ref<IEntity> MatchState::GetAlivePlayerEntity(int team) const {
    return First(GetAlivePlayers(), [&](IEntity& entity) { return entity.GetTeamID() == team; });
}

Ref<IEntity> MatchState::GetFirstMustKillEntity() const {
    for (const auto& [id, entity] : m_AliveEntitiesMap) {
        if (entity && entity->MustKill())
            return entity;
    }
    return nullptr;
}

Ref<IEntity> MatchState::GetRandomEnemyEntity() const {
    const Ref<IEntity> me = GetMyAlivePlayerEntity();
    if (!me)
        return nullptr;
    return First(GetAliveEntities(), [&](IEntity& entity) { return entity.GetTargetType(*me) == TargetType::Enemy; });
}

Ref<IEntity> MatchState::FindEntity(int id) {
    const Ref<IEntity> entity = First(FindAll<IEntity>(), [&](IEntity& entity) { return entity.GetId() == id; });
    if (!entity)
        Log::Info("[MatchState] [WARNING] FindEntity {} was not found", id);
    return entity;
}
