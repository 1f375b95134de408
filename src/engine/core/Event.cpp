/*
 * Keeps handlers in shared records, so that ending a subscription also reaches a raise under way.
 * A record without a live owner is dead: a raise skips it, and the next Add erases it.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

/// One handler, shared with the snapshots of raises that are under way.
struct Subscribers::Subscription {
    Tracked::Pulse Owner;
    std::shared_ptr<const void> Handler;

    bool IsLive() const { return Owner && *Owner; }
};

void Subscribers::Add(const Tracked* owner, std::shared_ptr<const void> handler) {
    std::erase_if(m_Subscriptions, [](const auto& subscription) { return !subscription->IsLive(); });
    m_Subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner->GetPulse(), std::move(handler)}));
}

void Subscribers::Unsubscribe(const Tracked* owner) {
    const Tracked::Pulse pulse = owner->GetPulse();
    for (const auto& subscription : m_Subscriptions) {
        if (subscription->Owner == pulse)
            subscription->Owner = nullptr;
    }
}

void Subscribers::Clear() {
    // The records are marked as well, since the snapshot of a raise may hold them after the list
    // is emptied.
    for (const auto& subscription : m_Subscriptions)
        subscription->Owner = nullptr;
    m_Subscriptions.clear();
}

bool Subscribers::HasSubscribers() const {
    return std::ranges::any_of(m_Subscriptions, &Subscription::IsLive);
}

void Subscribers::ForEach(const std::function<void(const void*)>& call) const {
    // The copy lets a handler change the list, or destroy it, while the loop runs.
    const auto snapshot = m_Subscriptions;
    for (const auto& subscription : snapshot) {
        if (subscription->IsLive())
            Log::Guarded("an event handler", [&] { call(subscription->Handler.get()); });
    }
}
