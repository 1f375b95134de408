#pragma once

#include <string>
#include <vector>

class ScriptableSkill;

/// One of the hero classes that a new player is shown.
struct DefaultClassBuild {
    std::string Name;
    std::string Motto;
    std::string Sprite;
    /// A colour ramp.
    std::string Color;
    std::string Sound;
    std::vector<const ScriptableSkill*> Skills;
};

/// What a hero starts with, from content/hero/starting-skills.json.
struct StartingSkills {
    /// Owned and selected by every new player.
    std::vector<int> Ids;
    std::vector<DefaultClassBuild> DefaultClassBuilds;

    StartingSkills();

    static const StartingSkills& Instance();
};
