#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <variant>
#include <vector>

/// Counted holds on something (the input, the turn change), each of which ends at the latest with its holder.
template <typename Kind = std::monostate>
class Holds {
public:
    void Add(const Tracked* holder, Kind kind = {}) {
        std::erase_if(m_Holds, [](const Hold& hold) { return !hold.Holder; });
        m_Holds.push_back({holder, kind});
    }

    /// Releases one hold of that holder and kind, and never anybody else's. False when there was none.
    bool Remove(const Tracked* holder, Kind kind = {}) {
        const auto found = std::ranges::find(m_Holds, Hold{holder, kind});
        if (found == m_Holds.end())
            return false;
        m_Holds.erase(found);
        return true;
    }

    bool Any() const {
        return std::ranges::any_of(m_Holds, [](const Hold& hold) { return bool(hold.Holder); });
    }

    /// The kinds that are held, oldest first, with repeats.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const Hold& hold : m_Holds) {
            if (hold.Holder)
                kinds.push_back(hold.What);
        }
        return kinds;
    }

    void Clear() { m_Holds.clear(); }

private:
    struct Hold {
        Ref<const Tracked> Holder;
        Kind What;

        bool operator==(const Hold&) const = default;
    };

    std::vector<Hold> m_Holds;
};
