#pragma once

#include "contract/GameMode.h"
#include "rewards/obtainables/Obtainable.h"

#include <string>
#include <vector>

class AIEntityTemplate;
class ContentNode;
enum class SkillType;

/// A rival hero who can be challenged.
struct ChallengeOpponentData {
    /// Its place in the list, from 0.
    int Id = 0;
    std::string ClassName;
    const AIEntityTemplate* Fighter = nullptr;
    SkillType MainType;
    SkillType SubType;

    explicit ChallengeOpponentData(const ContentNode& node);

    int GetNumber() const { return Id + 1; }
    int GetLevelToUnlock() const;
};

/// The prize for the first win over each opponent at one difficulty.
struct ChallengeQuest {
    int Id = 0;
    std::string Description;
    ::Difficulty Difficulty = ::Difficulty::Normal;
    Obtainable Reward;

    explicit ChallengeQuest(const ContentNode& node);
};

/// The opponents and quests of content/modes/challenge.json.
struct ChallengeCatalog {
    std::vector<ChallengeOpponentData> Opponents;
    std::vector<ChallengeQuest> Quests;

    ChallengeCatalog();

    static const ChallengeCatalog& Get();

    /// The first opponent, for a player who has unlocked none.
    const ChallengeOpponentData& GetLastUnlocked(int level) const;
    /// Null for a difficulty without a quest.
    const ChallengeQuest* GetQuest(Difficulty difficulty) const;
};
