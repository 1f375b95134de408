#pragma once

#include "entities/statuses/Status.h"

#include <memory>
#include <vector>

/// The catalog of statuses, which has one for every `StatusType`.
class Statuses {
public:
    Statuses();
    explicit Statuses(const ContentNode& list);

    static const Statuses& Instance();

    const Status& GetStatus(StatusType type) const;
    /// Each once, in the order of the catalog.
    std::vector<const Status*> GetStatuses(const std::vector<StatusType>& types) const;

    StatusType GetRandomStatus() const;
    StatusType GetRandomStatus(StatusCategory category) const;

private:
    std::vector<StatusType> Drawable(std::optional<StatusCategory> category) const;

    std::vector<std::unique_ptr<const Status>> m_AllStatuses;
};
