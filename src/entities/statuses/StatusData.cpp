/*
 * Counts the stacks of one status and works out from its last application when it ends.
 */
#include "entities/statuses/StatusData.h"

#include "entities/statuses/Status.h"

#include <algorithm>

StatusData::StatusData(::StatusType type, int applyRound, bool hasTurn) : StatusType(type) {
    AddStack(applyRound, hasTurn);
}

bool StatusData::AddStack(int applyRound, bool hasTurn) {
    ApplyRound = applyRound;
    HadOnTurnLaunchRound = hasTurn;
    if (m_Stacks >= MaxStacks)
        return false;
    ++m_Stacks;
    return true;
}

// Asking for 5 of 3 stacks takes 3 and leaves 0; a negative number takes none.
StacksRemovedResult StatusData::RemoveStacks(int stacks) {
    const int removed = std::clamp(stacks, 0, m_Stacks);
    m_Stacks -= removed;
    return {m_Stacks, removed};
}

int StatusData::GetDurationLeft(const Status& status, int round) const {
    return status.Duration ? ApplyRound + *status.Duration - round : -1;
}

std::string StatusData::GetDurationLeftString(const Status& status, int round) const {
    return status.Duration ? std::to_string(GetDurationLeft(status, round)) : "-";
}

// With a duration of 2, a status applied in round 3 before the holder's turn is over ends with the
// turn in round 4, at 1 left. Applied after that turn, it ends in round 5, at 0 left, so it covers
// two turns either way.
bool StatusData::EndsWithTurn(const Status& status, int round) const {
    return status.Duration && GetDurationLeft(status, round) <= (HadOnTurnLaunchRound ? 1 : 0);
}

std::vector<StatusType> StatusData::ConvertToList(::StatusType type, int stacks) {
    return std::vector(std::max(stacks, 0), type);
}

std::vector<StatusType> StatusData::ConvertToTypes(const std::vector<StatusData>& data) {
    std::vector<::StatusType> types;
    for (const StatusData& record : data)
        types.push_back(record.StatusType);
    return types;
}
