#pragma once

#include "engine/content/Content.h"

/// Reads a list of one entry or more, whose "Id"s have to count up from 0: records and loot tables go by them.
template <typename Entry>
std::vector<Entry> ReadNumberedList(const ContentNode& list) {
    std::vector<Entry> entries;
    for (const ContentNode& node : list.Items()) {
        if (node.Get<int>("Id") != std::ssize(entries))
            node["Id"].Fail("ids count up from 0");
        entries.emplace_back(node);
    }
    if (entries.empty())
        list.Fail("the list is empty");
    return entries;
}
