#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Of a quest or an achievement. The numbers are stored, and are also the order in which lists show them.
enum class QuestState { Claimable = 0, Progress = 1, Claimed = 2 };

/// A player's daily or weekly quests as they are stored: "12x1_7x2_". The game writes a set when it draws it, and the
/// server marks the claims in it.
namespace QuestSet {

inline constexpr int PointsPerQuest = 12;

/// One quest of the set.
struct Entry {
    int Id = 0;
    QuestState State = QuestState::Progress;
};

std::vector<Entry> Parse(std::string_view record);
std::string Format(const std::vector<Entry>& entries);

} // namespace QuestSet
