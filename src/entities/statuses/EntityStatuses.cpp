/*
 * Keeps the list of statuses on one fighter and lets match events work on it. A new stack goes
 * onto the record in `m_ActiveStatuses` first, then into the effect of the shared catalog
 * `Status`, then out to the listeners; a removal takes the same path, and an emptied record is
 * erased after its effect has run. Turn starts and skill launches tick the statuses, and the end
 * of the holder's turn removes those whose time is up. Ticks, expiry and effects need
 * `IsInCharge()`; the record keeping does not. Loops over the active statuses walk copies, because
 * a tick or a removal can change the list.
 */
#include "entities/statuses/EntityStatuses.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/statuses/Statuses.h"
#include "match/referee/MatchState.h"
#include "skills/launch/ISkillLauncher.h"

namespace {

const Status& StatusOf(StatusType type) {
    return Statuses::Instance().GetStatus(type);
}

void DispatchAddStack(StatusType type, IEntity& holder) {
    Log::Info("[Statuses] AddStack: {}", EnumName(type));
    StatusOf(type).AddStack(holder);
}

void DispatchRemoveStacks(StatusType type, IEntity& holder, int stacks) {
    Log::Info("[Statuses] RemoveStacks: {}|{}", EnumName(type), stacks);
    StatusOf(type).RemoveStacks(holder, stacks);
}

} // namespace

void EntityStatuses::OnCreate() {
    m_Entity = Get<IEntity>();
    // Just one of the two turn events is subscribed, so a turn change starts the ticks once.
    // `TicksAfterTurnChanged` is asked here and not again, so its answer must be settled before
    // creation.
    const Ref<MatchState> match = Find<MatchState>();
    (TicksAfterTurnChanged() ? match->OnAfterTurnChanged : match->OnTurnChanged)
        .Subscribe(this, &EntityStatuses::OnTurnChanged);
    match->OnBeforeTurnEnds.Subscribe(this, &EntityStatuses::OnBeforeTurnEnds);
    m_Entity->GetLauncher()->OnLaunched.Subscribe(this, &EntityStatuses::OnLaunched);
}

const StatusData* EntityStatuses::GetStatusData(StatusType type) const {
    const auto found = std::ranges::find(m_ActiveStatuses, type, &StatusData::StatusType);
    return found == m_ActiveStatuses.end() ? nullptr : &*found;
}

StatusData* EntityStatuses::FindRecord(StatusType type) {
    return const_cast<StatusData*>(GetStatusData(type));
}

// A type listed three times gives three stacks. Immunity is checked here and not in `AddStacks`,
// so statuses that were on before `MakeImmune` can still grow.
void EntityStatuses::Apply(const std::vector<StatusType>& types) {
    // Only a list with something in it is refused: "IMMUNE" over a fighter that nothing was laid on would be wrong.
    if (m_IsImmune && !types.empty()) {
        OnImmune.Raise();
        return;
    }
    for (const StatusType type : types)
        ApplyStack(type);
}

void EntityStatuses::AddStacks(int stacks) {
    // Only the statuses already on: a stack is added to each, and the trackers are not told.
    for (const StatusType type : StatusData::ConvertToTypes(m_ActiveStatuses)) {
        // A status at 9 stacks that is given 3 more runs its effect once, on reaching 10; the
        // other two only restart its duration.
        for (int stack = 0; stack < stacks; ++stack)
            AddStack(type);
    }
}

void EntityStatuses::ApplyStack(StatusType type) {
    // `AddStack` is also true at the cap, so a full status gets no second record, and
    // `OnStackAdded` is still raised for it. A new record begins with one stack, which is why its
    // effect is dispatched once here.
    if (!AddStack(type)) {
        const auto [round, hasTurn] = Stamp();
        m_ActiveStatuses.emplace_back(type, round, hasTurn);
        if (IsInCharge())
            DispatchAddStack(type, *m_Entity);
        OnChanged.Raise();
    }
    OnStackAdded.Raise(*m_Entity, type);
}

bool EntityStatuses::AddStack(StatusType type) {
    StatusData* record = FindRecord(type);
    if (!record)
        return false;
    const auto [round, hasTurn] = Stamp();
    if (record->AddStack(round, hasTurn) && IsInCharge())
        DispatchAddStack(type, *m_Entity);
    OnChanged.Raise();
    return true;
}

std::pair<int, bool> EntityStatuses::Stamp() const {
    const Ref<MatchState> match = Find<MatchState>();
    // What is laid on before the first round lasts as if it had been laid at its start: stamped with the unset round,
    // a status put on before the match would end turns short of its duration.
    const int round = std::max(match->Round(), MatchState::FIRST_ROUND);
    return {round, match->Round() < round || match->HasTurnRemaining(m_Entity->GetId())};
}

void EntityStatuses::RemoveStacks(const std::vector<StatusType>& types) {
    // Repeats are added up first, so Poison, Burn, Poison becomes one removal of two Poison stacks
    // and one of a Burn stack, each told of once.
    OrderedMap<StatusType, int> counts;
    for (const StatusType type : types)
        ++counts[type];
    for (const auto& [type, count] : counts) {
        if (IsActive(type))
            RemoveStacks(type, count);
    }
}

void EntityStatuses::RemoveStacks(int stacks) {
    const std::vector<StatusType> types = StatusData::ConvertToTypes(m_ActiveStatuses);
    for (auto type = types.rbegin(); type != types.rend(); ++type)
        RemoveStacks(*type, stacks);
}

void EntityStatuses::RemoveStacks(StatusType type, int stacks) {
    StatusData* record = FindRecord(type);
    if (!record)
        return;

    // The effect gets the number really taken: asking for 5 of 3 stacks undoes 3. It runs while
    // the record is still listed and may change the list, so `record` is not used after it and the
    // erasing goes by type.
    const StacksRemovedResult result = record->RemoveStacks(stacks);
    if (result.StacksRemoved > 0 && IsInCharge())
        DispatchRemoveStacks(type, *m_Entity, result.StacksRemoved);
    if (result.StacksLeft <= 0) {
        Log::Info("[EntityStatuses] End: {}", EnumName(type));
        std::erase_if(m_ActiveStatuses, [type](const StatusData& data) { return data.StatusType == type; });
    }
    if (result.StacksLeft <= 0 || TellsOfEveryRemoval())
        OnStacksRemoved.Raise(*m_Entity, type, result);
    OnChanged.Raise();
}

bool EntityStatuses::IsHolder(int entityId, bool isTurnStart) const {
    if (entityId != m_Entity->GetId() || !IsInCharge())
        return false;
    // The hook is reached only for the holder's own turn on a device in charge.
    if (!m_Entity->IsAlive())
        OnDeadHolderTurn(isTurnStart);
    return m_Entity->IsAlive();
}

void EntityStatuses::OnTurnChanged(int onTurnId) {
    // `IsHolder` is asked first so that a dead holder's turn is reported even when no status is
    // on.
    if (IsHolder(onTurnId, true) && !m_ActiveStatuses.empty())
        Start(TriggerTurnStartRoutine());
}

Routine EntityStatuses::TriggerTurnStartRoutine() {
    const Ref<MatchState> match = Find<MatchState>();
    // A local of the coroutine, so it lives across the waits below until the routine is over.
    const ActionHold hold(*match, SyncedAction::StatusTick);
    const std::vector<StatusType> types = StatusData::ConvertToTypes(m_ActiveStatuses);
    for (const StatusType type : types) {
        if (StatusOf(type).TriggerType != StatusTrigger::TurnStart)
            continue;
        Log::Info("[Statuses] TriggerTurnStart: {}", EnumName(type));
        Tick(type, StatusTrigger::TurnStart, false);
        co_await NextFrame();
        // The next status ticks only when no HP update is running, so hit point changes from the
        // turn-start ticks follow one another.
        co_await While([match] { return match->HasActions(SyncedAction::EntityHPUpdate); });
    }
}

void EntityStatuses::OnLaunched(const SkillLaunchData& launch) {
    if (!IsInCharge())
        return;
    for (const StatusType type : StatusData::ConvertToTypes(m_ActiveStatuses)) {
        if (StatusOf(type).TriggerType != StatusTrigger::SkillLaunch)
            continue;
        Log::Info("[Statuses] TriggerSkillLaunched: {}", EnumName(type));
        Tick(type, StatusTrigger::SkillLaunch, launch.IsBefore);
    }
}

void EntityStatuses::Tick(StatusType type, StatusTrigger trigger, bool isBefore) {
    // An earlier tick may have ended the status.
    if (const StatusData* record = GetStatusData(type))
        StatusOf(type).Tick({*m_Entity, trigger, isBefore, record->GetStacks()});
}

void EntityStatuses::OnBeforeTurnEnds(int onTurnId) {
    if (!IsHolder(onTurnId, false))
        return;
    const int round = Find<MatchState>()->Round();
    // Newest first, from a copy that the removals can't disturb. All stacks go at once, since they
    // share one duration.
    const std::vector<StatusData> records = m_ActiveStatuses;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (record->EndsWithTurn(StatusOf(record->StatusType), round))
            RemoveStacks(record->StatusType, record->GetStacks());
    }
}
