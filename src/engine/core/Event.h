#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

/// The subscriber list behind every `Event`, free of argument types so that it is compiled once.
class Subscribers {
public:
    Subscribers() = default;
    // A copied object starts with no listeners of its own.
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) { return *this; }

    /// Ends every subscription of `owner`; harmless when it has none.
    void Unsubscribe(const Tracked* owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    void Add(const Tracked* owner, std::shared_ptr<const void> handler);
    void ForEach(const std::function<void(const void* handler)>& call) const;

private:
    struct Subscription;

    std::vector<std::shared_ptr<Subscription>> m_Subscriptions;
};

/// Calls its handlers in subscription order. A handler may subscribe, unsubscribe, raise or destroy the event:
/// one added during a raise waits for the next, one removed is not called. A subscription ends with its owner.
template <typename... Args>
class Event : public Subscribers {
public:
    /// `handler` is a method of `owner` or a lambda, and takes all of the arguments or none.
    template <typename Owner, typename Function>
    void Subscribe(Owner* owner, Function handler) {
        Add(owner, std::make_shared<const Callback<Args...>>(owner, std::move(handler)));
    }

    void Raise(Args... args) const {
        ForEach([&](const void* handler) { (*static_cast<const Callback<Args...>*>(handler))(args...); });
    }
};
