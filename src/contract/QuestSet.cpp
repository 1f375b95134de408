/*
 * Turns the stored text of a quest set into entries and back, keeping their order both ways.
 */
#include "contract/QuestSet.h"

#include "contract/GameStatics.h"

#include <limits>

namespace QuestSet {

// Repeated ids are not merged. "12x1_7x2_" gives quest 12 in progress, then quest 7 claimed.
std::vector<Entry> Parse(std::string_view record) {
    std::vector<Entry> entries;
    for (const std::string& entry : GameStatics::SplitEntries(record)) {
        const int id = GameStatics::ParseDataString(entry, 0, 0, std::numeric_limits<int>::max(), 0);
        // A damaged state reads as in progress, so that it never gives a reward away.
        const int state = GameStatics::ParseDataString(entry, 1, 0, static_cast<int>(QuestState::Claimed),
                                                       static_cast<int>(QuestState::Progress));
        // The bounds 0 to 2 passed above are the first and last enumerators, so the cast yields a
        // named state.
        entries.push_back({id, static_cast<QuestState>(state)});
    }
    return entries;
}

std::string Format(const std::vector<Entry>& entries) {
    std::string record;
    for (const Entry& entry : entries)
        record += GameStatics::FormatEntry({entry.Id, static_cast<int>(entry.State)});
    return record;
}

} // namespace QuestSet
