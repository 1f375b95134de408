#pragma once

#include "match/series/EnemyPool.h"

#include <string>

class EntityTemplate;
class ScriptableSkill;

/// What a draft run is made of: content/modes/draft.json.
struct DraftSettings {
    std::string MapName;
    const EntityTemplate* Hero = nullptr;
    /// The hero casts it for free after every even wave.
    const ScriptableSkill* ReshapeSkill = nullptr;
    EnemyPool Enemies;

    DraftSettings();

    static const DraftSettings& Get();
};
