#pragma once

#include "entities/statuses/StatusType.h"

#include <string>
#include <vector>

class Status;

/// What became of a status when stacks were taken from it.
struct StacksRemovedResult {
    int StacksLeft = 0;
    int StacksRemoved = 0;
};

/// One active status of one fighter.
class StatusData {
public:
    static constexpr int MaxStacks = 10;

    ::StatusType StatusType;
    /// The round of the last application.
    int ApplyRound = 0;
    /// Whether the holder's turn in that round was under way or still to come.
    bool HadOnTurnLaunchRound = false;

    /// Begins with one stack.
    StatusData(::StatusType type, int applyRound, bool hasTurn);

    /// Restarts the duration in any case; false when the stacks are at the cap.
    bool AddStack(int applyRound, bool hasTurn);
    StacksRemovedResult RemoveStacks(int stacks);
    int GetStacks() const { return m_Stacks; }

    /// -1 for a status that does not end by time.
    int GetDurationLeft(const Status& status, int round) const;
    std::string GetDurationLeftString(const Status& status, int round) const;
    /// Whether it ends with the holder's turn in `round`.
    bool EndsWithTurn(const Status& status, int round) const;

    static std::vector<::StatusType> ConvertToList(::StatusType type, int stacks);
    static std::vector<::StatusType> ConvertToTypes(const std::vector<StatusData>& data);

private:
    int m_Stacks = 0;
};
