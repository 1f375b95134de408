#pragma once

#include <string>
#include <vector>

class ContentNode;
class EntityTemplate;
class ScriptableSkill;

enum class MatchCollectableType { Health, AP, MP, Skill };

/// One kind of pick-up.
struct MatchCollectableData {
    MatchCollectableType Type = MatchCollectableType::Health;
    std::string Sprite;
    /// The colours of its glow and sparks.
    std::string Ramp;
    /// What a `Skill` pick-up makes its finder cast on themselves.
    const ScriptableSkill* Skill = nullptr;

    explicit MatchCollectableData(const ContentNode& node);
};

/// A creature that may join the enemy while its seasonal event runs.
struct SeasonalEntity {
    int SeasonalId = 0;
    const EntityTemplate* Fighter = nullptr;
    float CurrencyPerHit = 1;
    float Chance = 0;

    explicit SeasonalEntity(const ContentNode& node);
};

/// The extras that a match may hold, from content/match/extras.json.
struct MatchSettings {
    std::vector<MatchCollectableData> Collectables;
    const EntityTemplate* TreasureGoblin = nullptr;
    float TreasureGoblinChance = 0;
    std::vector<SeasonalEntity> SeasonEntities;

    MatchSettings();

    static const MatchSettings& Instance();
};
