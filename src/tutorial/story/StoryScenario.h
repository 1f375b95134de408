#pragma once

#include "skills/SkillEnums.h"

#include <string>
#include <vector>

class ContentNode;

enum class StoryTrigger { MatchStart, MatchVictory, PlayerCastedSkill };

/// Who speaks one line of a scene, as the hero sees them.
struct StoryScenarioStep {
    TargetType Target = TargetType::Self;
    int EnemyIndex = 0;

    /// Reads "Self", "Ally", "Enemy", or `{"Enemy": 1}` for another enemy than the first.
    explicit StoryScenarioStep(const ContentNode& node);

    static std::string GetStringKey(int levelNumber, int step);
    static std::string GetStringKey(int regionNumber, int levelNumber, int step);
};

/// A short dialogue inside a match. Of all the scenes with one level number, a device plays only one, once.
struct StoryScenario {
    int LevelNumber = 0;
    StoryTrigger Trigger = StoryTrigger::MatchStart;
    std::vector<StoryScenarioStep> Steps;

    explicit StoryScenario(const ContentNode& node);

    bool IsCompleted() const;
    void Complete() const;
};

/// The catalog of scenes. Their words are in the string table.
struct StoryScenarios {
    std::vector<StoryScenario> Introduction;
    std::vector<StoryScenario> Adventure;

    StoryScenarios();

    static const StoryScenarios& Get();
};
