/*
 * Keeps the pairs in one vector and finds a key by scanning from the front, so a lookup takes time
 * in proportion to the size.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that iterates in insertion order, for rules whose outcome depends on that order.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // An absent key is appended with a value-initialised Value; the vector may reallocate then,
    // which invalidates references, pointers and iterators taken earlier.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : m_Entries.emplace_back(key, Value{}).second;
    }

    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(m_Entries, key, &Entry::first);
        return found == m_Entries.end() ? nullptr : &found->second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Later entries move down to close the gap, so their order holds but pointers to them don't.
    bool Remove(const Key& key) {
        return std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }
    size_t size() const { return m_Entries.size(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    // Order counts here too: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_Entries;
};
