#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ScriptableSkill;

/// One row of the skill table.
struct WritableSkillData {
    int ID;
    bool IsDisabled;
    std::string Name;
    std::string Description;
    int APCost;
    int Range;
    int AoERange;
    int Cooldown;
    int PreCooldown;
    int MainType;
    int SubType;
    bool UseFoW;

    explicit WritableSkillData(const ScriptableSkill& skill);
};

/// Exports skills for the designers' balancing sheets.
namespace JSONWriterSkills {

inline constexpr const char* kDefaultPath = "Assets/Resources/Skills.json";

std::vector<WritableSkillData> GetWritableSkills(const std::vector<const ScriptableSkill*>& skills);
/// Deletes the file and writes a new one with one JSON object for each skill, back to back. Throws when it can't be
/// written, as in a folder that does not exist.
void Write(const std::vector<const ScriptableSkill*>& skills, const std::filesystem::path& file = kDefaultPath);

} // namespace JSONWriterSkills
