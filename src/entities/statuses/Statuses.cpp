/*
 * Loads the catalog of statuses and answers lookups and random draws from it. The constructor
 * checks the whole list first, and the later calls rely on that: `GetStatus` takes the first match
 * without a test of its own, and a draw needs at least one candidate.
 */
#include "entities/statuses/Statuses.h"

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "entities/statuses/StatusClasses.h"

#include <algorithm>

Statuses::Statuses() : Statuses(Content::Load("statuses/statuses.json")) {}

Statuses::Statuses(const ContentNode& list) {
    for (const ContentNode& node : list.Items())
        m_AllStatuses.push_back(ReadStatus(node));
    for (const StatusType type : EnumValues<StatusType>()) {
        if (GetStatuses({type}).size() != 1)
            list.Fail("there must be exactly one status " + EnumName(type));
    }
    for (const StatusCategory category : EnumValues<StatusCategory>()) {
        if (Drawable(category).empty())
            list.Fail("there must be an enabled " + EnumName(category));
    }
    // Comes last because the entries must have been read by then; earlier, their fields would
    // still count as unread.
    list.RejectUnreadFields();
}

const Statuses& Statuses::Instance() {
    return Content::Catalog<Statuses>();
}

const Status& Statuses::GetStatus(StatusType type) const {
    return *GetStatuses({type}).at(0);
}

std::vector<const Status*> Statuses::GetStatuses(const std::vector<StatusType>& types) const {
    std::vector<const Status*> statuses;
    for (const auto& status : m_AllStatuses) {
        // The catalog owns the statuses, so the pointers are good only as long as it lives.
        if (std::ranges::count(types, status->StatusType) > 0)
            statuses.push_back(status.get());
    }
    return statuses;
}

StatusType Statuses::GetRandomStatus() const {
    const std::vector<StatusType> types = Drawable(std::nullopt);
    return Dice().Pick(types);
}

StatusType Statuses::GetRandomStatus(StatusCategory category) const {
    const std::vector<StatusType> types = Drawable(category);
    return Dice().Pick(types);
}

std::vector<StatusType> Statuses::Drawable(std::optional<StatusCategory> category) const {
    std::vector<StatusType> types;
    for (const auto& status : m_AllStatuses) {
        // No category means both. Disabled statuses are skipped only here; lookups by type still
        // find them.
        if (!status->IsDisabled && (!category || status->Category == category))
            types.push_back(status->StatusType);
    }
    return types;
}
