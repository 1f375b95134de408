#pragma once

#include "contract/AdventureRegion.h"
#include "contract/GameMode.h"

#include <array>
#include <string>
#include <vector>

class AIEntityTemplate;

enum class AdventureStageType { LevelBasic, LevelBoss };

inline constexpr std::array kDifficulties{Difficulty::Normal, Difficulty::Hard, Difficulty::Nightmare};

/// One of a stage's enemies, and the hex on which it starts.
struct EnemySpawnPoint {
    const AIEntityTemplate* Fighter = nullptr;
    std::string HexId;
};

/// One battle of the campaign. The copies that `Adventure` hands out also carry the player's progress in it.
class LevelAdventurePoint {
public:
    static constexpr float ExperienceMultiplier = 1.5f;
    static constexpr int kMaxStars = 3;

    int ID = 0;
    std::string Name;
    AdventureRegion Region = AdventureRegion::Dodezi_1;
    AdventureStageType LevelType = AdventureStageType::LevelBasic;
    /// -1 stands for the id plus one.
    int LevelNumber = -1;
    std::string PlayerSpawnPoint;
    /// Empty in a region without an ally.
    std::string AllySpawnPoint;
    /// In the order of their turns.
    std::vector<EnemySpawnPoint> Enemies;

    std::string GetMapName() const;
    AdventureStageType GetStageType() const { return LevelType; }
    int GetLevelNumber(Difficulty difficulty) const;

    bool IsUnlocked(Difficulty difficulty) const { return On(difficulty).IsUnlocked; }
    bool IsCompleted(Difficulty difficulty) const { return GetStars(difficulty) > 0; }
    int GetStars(Difficulty difficulty) const { return On(difficulty).Stars; }

    void Unlock(Difficulty difficulty) { On(difficulty).IsUnlocked = true; }
    /// Keeps the better result.
    void SetCompleted(Difficulty difficulty, int stars);
    void Reset() { m_Progress = {}; }

private:
    struct Progress {
        bool IsUnlocked = false;
        int Stars = 0;
    };

    Progress& On(Difficulty difficulty) { return m_Progress.at(static_cast<size_t>(difficulty)); }
    const Progress& On(Difficulty difficulty) const { return m_Progress.at(static_cast<size_t>(difficulty)); }

    std::array<Progress, kDifficulties.size()> m_Progress{};
};
