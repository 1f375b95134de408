/*
 * Turns changes to a fighter's statuses into events and changes the underlying list when those
 * events arrive. ApplyStack and RemoveStacks only send, so a caller sees no change in the list
 * until the room's event has reached the handlers in OnCreate, which call the EntityStatuses
 * versions.
 */
#include "multiplayer/fighters/N_EntityStatuses.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "multiplayer/match/NetworkView.h"

void N_EntityStatuses::OnCreate() {
    EntityStatuses::OnCreate();
    NetworkView& view = *Get<NetworkView>();
    view.On(RealtimeEvent::StatusApplied).Subscribe(this, [this](const DuelEvent& event) {
        if (const std::optional<StatusType> type = ToEnum<StatusType>(event[0].Int())) {
            // Looked up before the stack is applied, because afterwards the status would be listed
            // in either case and the log could not tell a first application from a further stack.
            Log::Info("[N_EntityStatuses] {}{}", GetStatusData(*type) ? "AddStack: " : "Apply ", EnumName(*type));
            EntityStatuses::ApplyStack(*type);
        }
    });
    view.On(RealtimeEvent::StatusStacksRemoved).Subscribe(this, [this](const DuelEvent& event) {
        const std::optional<StatusType> type = ToEnum<StatusType>(event[0].Int());
        // The type is tested first because the lookup dereferences it. A removal for a status that
        // is no longer listed, or of zero or fewer stacks, is ignored.
        if (!type || event[1].Int() <= 0 || !GetStatusData(*type))
            return;
        Log::Info("[N_EntityStatuses] RemoveStacks: {}|{}", EnumName(*type), event[1].Int());
        EntityStatuses::RemoveStacks(*type, event[1].Int());
    });
}

void N_EntityStatuses::ApplyStack(StatusType type) {
    Get<NetworkView>()->Raise(RealtimeEvent::StatusApplied, {type});
}

void N_EntityStatuses::RemoveStacks(StatusType type, int stacks) {
    Get<NetworkView>()->Raise(RealtimeEvent::StatusStacksRemoved, {type, stacks});
}

void N_EntityStatuses::AddStacks(int stacks) {
    std::vector<StatusType> types;
    // Repeats each type once per stack: two listed statuses and 3 stacks give six entries. The
    // count must not be negative, as insert takes it as an unsigned size.
    for (const StatusType type : StatusData::ConvertToTypes(GetStatusesData()))
        types.insert(types.end(), stacks, type);
    Apply(types);
}

bool N_EntityStatuses::IsInCharge() const {
    return Get<NetworkView>()->IsMine();
}

void N_EntityStatuses::OnDeadHolderTurn(bool isTurnStart) const {
    if (isTurnStart)
        Log::Info("[N_EntityStatuses] OnTurnChanged entity is not alive, not ticking");
    else
        Log::Info("[N_EntityStatuses] OnEndTurn entity is not alive, ignoring statuses");
}
