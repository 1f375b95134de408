#pragma once

class ScriptableSkill;

/// A skill that a companion knows from a level on.
struct CompanionSkill {
    int Level = 1;
    const ScriptableSkill* Skill = nullptr;
};
