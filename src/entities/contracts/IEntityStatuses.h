#pragma once

#include "engine/scene/Component.h"
#include "entities/statuses/StatusData.h"

class IEntity;

/// The statuses that a fighter carries.
class IEntityStatuses : public Component {
public:
    /// Raised for each stack applied, even at the cap.
    Event<IEntity&, StatusType> OnStackAdded;
    Event<IEntity&, StatusType, const StacksRemovedResult&> OnStacksRemoved;
    /// Raised after each of the two above.
    Event<> OnChanged;
    /// The fighter is immune, and has refused statuses.
    Event<> OnImmune;

    /// In order of first application. Copy the list before changing statuses while walking it.
    virtual const std::vector<StatusData>& GetStatusesData() const = 0;
    /// Null when the status is not active. Good until the next change.
    virtual const StatusData* GetStatusData(StatusType type) const = 0;
    bool IsActive(StatusType type) const { return GetStatusData(type) != nullptr; }

    /// One stack for each entry.
    virtual void Apply(const std::vector<StatusType>& types) = 0;
    /// Adds to every active status.
    virtual void AddStacks(int stacks) = 0;
    /// One stack for each entry.
    virtual void RemoveStacks(const std::vector<StatusType>& types) = 0;
    /// Takes from every active status.
    virtual void RemoveStacks(int stacks) = 0;
    virtual void RemoveStacks(StatusType type, int stacks) = 0;
};
