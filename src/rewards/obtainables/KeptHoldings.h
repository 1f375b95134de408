#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

/// What an owner held at one moment: it can be put back, or what the owner gained since an earlier moment can be added
/// onto what it holds by then.
class Held {
public:
    /// `putBack(value)` makes the owner hold `value` again; `addSince(before, value)` adds onto what it holds now what
    /// it gained from `before` to `value`.
    template <typename Value, typename PutBack, typename AddSince>
    static Held Of(Value value, PutBack putBack, AddSince addSince) {
        Held held;
        auto kept = std::make_shared<const Value>(std::move(value));
        held.m_Value = kept;
        held.m_PutBack = [kept, putBack] { putBack(*kept); };
        held.m_AddSince = [kept, addSince](const Held& since) {
            addSince(*static_cast<const Value*>(since.m_Value.get()), *kept);
        };
        return held;
    }

    void PutBack() const { m_PutBack(); }
    void AddSince(const Held& since) const { m_AddSince(since); }

private:
    std::shared_ptr<const void> m_Value;
    std::function<void()> m_PutBack;
    std::function<void(const Held&)> m_AddSince;
};

/// An owner of something that a reward grants, able to tell what it holds now.
class IHoldings {
public:
    virtual ~IHoldings() = default;
    virtual Held Keep() = 0;
};

namespace holdings {

/// Adds onto `now` what went from `before` to `after`.
template <typename Value>
    requires std::is_arithmetic_v<Value>
void Gain(Value& now, const Value& before, const Value& after) {
    now += after - before;
}

template <typename Key, typename Value>
void Gain(std::map<Key, Value>& now, const std::map<Key, Value>& before, const std::map<Key, Value>& after) {
    const auto valueIn = [](const std::map<Key, Value>& values, const Key& key) {
        const auto found = values.find(key);
        return found == values.end() ? Value{} : found->second;
    };
    for (const auto& [key, value] : after) {
        if (value != valueIn(before, key))
            Gain(now[key], valueIn(before, key), value);
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key))
            Gain(now[key], value, Value{});
    }
}

/// What `after` holds beyond what `before` holds, each kept once for each time it is held, is added at the end.
template <typename Item>
void Gain(std::vector<Item>& now, const std::vector<Item>& before, const std::vector<Item>& after) {
    std::vector<Item> held = before;
    for (const Item& item : after) {
        if (const auto found = std::ranges::find(held, item); found != held.end())
            held.erase(found);
        else
            now.push_back(item);
    }
}

} // namespace holdings

/// `owner`'s `member` as it is now, shown by `show(owner)` whenever it is put back or added onto.
template <typename Owner, typename Value, typename Show>
Held KeepValue(Owner* owner, Value Owner::*member, Show show) {
    const Ref<Owner> ref(owner);
    return Held::Of(
        owner->*member,
        [ref, member, show](const Value& kept) {
            if (!ref)
                return;
            ref.Get()->*member = kept;
            show(*ref.Get());
        },
        [ref, member, show](const Value& before, const Value& after) {
            if (!ref)
                return;
            holdings::Gain(ref.Get()->*member, before, after);
            show(*ref.Get());
        });
}

/// What every owner holds before a grant that the server may still refuse, so that a refusal shows no more than the
/// server holds.
class KeptHoldings {
public:
    static KeptHoldings Take();
    void PutBack() const;
    /// Adds onto what every owner holds now what it gained from `since` to this moment. Whatever changed meanwhile,
    /// an energy tick or a purchase, stays: putting this moment back whole would undo it.
    void AddSince(const KeptHoldings& since) const;

private:
    std::vector<Held> m_Held;
};
