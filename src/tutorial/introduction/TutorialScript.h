#pragma once

#include "entities/stats/ObscuredStats.h"

#include <string>
#include <vector>

class ContentNode;
class EntityTemplate;
class MapData;
class ScriptableSkill;

enum class TutorialTaskKind { ActivateSkill, DeactivateSkill, SkillCast, Move, EndTurn, Die, StoryScenarioEnd };

/// One step of a scenario: what it waits for, and how to ask for that.
struct TutorialTaskData {
    TutorialTaskKind Kind = TutorialTaskKind::EndTurn;
    /// Mark-up; may be empty.
    std::string Description;
    /// Only for the kinds that need them.
    const ScriptableSkill* Skill = nullptr;
    std::string HexID;
    /// The turn ends by itself.
    bool IsAutomatic = false;

    explicit TutorialTaskData(const ContentNode& node);

    /// False for the tasks that only watch something happen.
    bool NeedsPlayer() const { return Kind != TutorialTaskKind::Die && Kind != TutorialTaskKind::StoryScenarioEnd; }
    /// The kind as the log names it, such as "MoveTask".
    std::string GetName() const;
};

/// A fighter of a scenario, and where it starts.
struct TutorialScenarioEntity {
    const EntityTemplate* Fighter = nullptr;
    std::string SpawnHexID;

    /// Fails unless it starts on a tile of `layout` that can be stood on.
    TutorialScenarioEntity(const ContentNode& node, const MapData& layout);
};

/// One scripted fight.
struct TutorialScenarioData {
    std::string MapName;
    TutorialScenarioEntity Player;
    ObscuredStats PlayerBaseStats;
    std::vector<TutorialScenarioEntity> Entities;
    std::vector<TutorialTaskData> Tasks;

    explicit TutorialScenarioData(const ContentNode& node);

private:
    TutorialScenarioData(const ContentNode& node, const MapData& layout);
};

/// The catalog of the introduction's scenarios, in their order.
struct TutorialScript {
    std::vector<TutorialScenarioData> Scenarios;

    TutorialScript();

    static const TutorialScript& Get();
};
