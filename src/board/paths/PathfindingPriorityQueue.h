/*
 * Children of place p sit at 2p + 1 and 2p + 2, and `Swap`, the one method that moves nodes about,
 * rewrites both map entries so that heap and map stay in step. A new item rises from the end, a
 * removal sinks the node that takes the root's place, and a changed priority may call for either.
 * One counter stamps insertions and updates alike, which settles ties.
 */
#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

/// The search's open set: a binary min-heap of items by priority, with a map from each item to its place in the heap
/// so that membership and re-prioritising cost O(log n). Equal priorities leave in the order they were last set.
template <typename Item>
class PathfindingPriorityQueue {
public:
    explicit PathfindingPriorityQueue(int startingSize) : m_Capacity(startingSize) { m_Heap.reserve(m_Capacity); }

    int Count() const { return static_cast<int>(m_Heap.size()); }
    bool Contains(const Item& item) const { return m_Places.contains(item); }
    std::size_t Capacity() const { return m_Capacity; }

    void Enqueue(const Item& item, float priority) {
        if (Contains(item)) {
            Log::Error("Priority Queue can't re-enqueue a node that's already enqueued.");
            return;
        }
        // The + 1 lets a starting size of 0 grow (0, 1, 3, 7); 10 becomes 21.
        if (m_Heap.size() == m_Capacity) {
            m_Capacity = m_Capacity * 2 + 1;
            m_Heap.reserve(m_Capacity);
        }
        m_Heap.push_back(Node{.Data = item, .Priority = priority, .Order = m_NextOrder++});
        m_Places[item] = m_Heap.size() - 1;
        Rise(m_Heap.size() - 1);
    }

    // The item must be queued, or `at` throws. Its priority may have gone up or down, so the node
    // rises and then sinks from where it stopped; at most one of the two moves it.
    void UpdatePriority(const Item& item, float priority) {
        const std::size_t place = m_Places.at(item);
        m_Heap[place].Priority = priority;
        m_Heap[place].Order = m_NextOrder++;
        Sink(Rise(place));
    }

    void EnqueueOrUpdate(const Item& item, float priority) {
        Contains(item) ? UpdatePriority(item, priority) : Enqueue(item, priority);
    }

    /// The item of the smallest priority; the queue must not be empty.
    Item Dequeue() {
        const Item first = m_Heap.front().Data;
        // The map entry is erased only after the swap, which would otherwise write it back.
        Swap(0, m_Heap.size() - 1);
        m_Heap.pop_back();
        m_Places.erase(first);
        if (!m_Heap.empty())
            Sink(0);
        return first;
    }

private:
    struct Node {
        Item Data;
        float Priority;
        std::uint64_t Order;
    };

    bool Before(std::size_t a, std::size_t b) const {
        const Node& x = m_Heap[a];
        const Node& y = m_Heap[b];
        return x.Priority < y.Priority || (x.Priority == y.Priority && x.Order < y.Order);
    }

    void Swap(std::size_t a, std::size_t b) {
        std::swap(m_Heap[a], m_Heap[b]);
        m_Places[m_Heap[a].Data] = a;
        m_Places[m_Heap[b].Data] = b;
    }

    std::size_t Rise(std::size_t place) {
        while (place > 0 && Before(place, (place - 1) / 2)) {
            Swap(place, (place - 1) / 2);
            place = (place - 1) / 2;
        }
        return place;
    }

    // Swaps with the smaller child: for 5 above 3 and 2, lifting 3 would leave it above a smaller
    // sibling.
    void Sink(std::size_t place) {
        for (;;) {
            std::size_t least = place;
            for (const std::size_t child : {place * 2 + 1, place * 2 + 2}) {
                if (child < m_Heap.size() && Before(child, least))
                    least = child;
            }
            if (least == place)
                return;
            Swap(place, least);
            place = least;
        }
    }

    std::vector<Node> m_Heap;
    std::unordered_map<Item, std::size_t> m_Places;
    std::size_t m_Capacity;
    std::uint64_t m_NextOrder = 0;
};
