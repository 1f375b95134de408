#pragma once

#include "contract/BackendRecords.h"

namespace server {

class Context;

/// A view of one kind of thing that a player owns. It caches nothing, and lives no longer than the call.
class Holding {
public:
    Holding(Context& context, std::string playerId) : m_Context(context), m_PlayerId(std::move(playerId)) {}

protected:
    Context& m_Context;
    std::string m_PlayerId;
};

/// A player's named counters.
class StatisticSheet : public Holding {
public:
    using Holding::Holding;

    std::optional<int> Find(std::string_view name) const;
    int Get(std::string_view name, int fallback = 0) const { return Find(name).value_or(fallback); }
    std::vector<StatisticValue> GetAll() const;

    void Set(std::string_view name, int value);
    /// Refuses an overflow. Returns the new value.
    int Add(std::string_view name, int change);
    /// Keeps the higher of the stored value and this one.
    void RaiseTo(std::string_view name, int value);
};

/// A player's balances. Unknown codes, negative amounts and overflows refuse the call.
class Wallet : public Holding {
public:
    using Holding::Holding;

    int Get(std::string_view code) const;
    CurrencyMap GetAll() const;
    RechargeMap GetRechargeTimes() const;

    /// May take a recharging currency past its maximum.
    void Add(std::string_view code, int amount);
    /// Takes as much of the amount as there is.
    void Subtract(std::string_view code, int amount);
    /// Takes the whole amount or nothing.
    [[nodiscard]] bool TrySpend(std::string_view code, int amount);
    void Set(std::string_view code, int balance);
};

/// A player's catalog items, at most one of each kind.
class ItemBag : public Holding {
public:
    using Holding::Holding;

    /// In the order in which they were granted.
    std::vector<ItemInstance> GetAll() const;
    std::optional<ItemInstance> FindInstance(std::string_view instanceId) const;
    std::optional<ItemInstance> FindKind(std::string_view itemId) const;

    /// Returns the copy already owned, when there is one. An id that the catalog lacks refuses the call.
    ItemInstance Grant(std::string_view itemId);
    void Remove(std::string_view instanceId);
    void SetCustomData(std::string_view instanceId, const std::string& key, const std::string& value);
};

} // namespace server
