/*
 * Turns skills into JSON objects and writes them to one file. Write replaces the old file, has
 * GetWritableSkills copy each skill into a plain row, and streams the ToJson form of each row. The
 * rows own their strings, so the skills are not read again once the rows are built.
 */
#include "skills/export/JSONWriterSkills.h"

#include "engine/core/Log.h"
#include "skills/ScriptableSkill.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// An ordered_json keeps the keys in the order written here, where the plain json type would sort
// them by name.
nlohmann::ordered_json ToJson(const WritableSkillData& row) {
    return {{"ID", row.ID},
            {"IsDisabled", row.IsDisabled},
            {"Name", row.Name},
            {"Description", row.Description},
            {"APCost", row.APCost},
            {"Range", row.Range},
            {"AoERange", row.AoERange},
            {"Cooldown", row.Cooldown},
            {"PreCooldown", row.PreCooldown},
            {"MainType", row.MainType},
            {"SubType", row.SubType},
            {"UseFoW", row.UseFoW}};
}

} // namespace

WritableSkillData::WritableSkillData(const ScriptableSkill& skill)
    : ID(skill.ID),
      IsDisabled(skill.IsDisabled),
      Name(skill.Name),
      Description(skill.GetWritableDetailsText()),
      APCost(skill.APCost),
      Range(static_cast<int>(skill.Range)),
      AoERange(skill.AoeRange),
      Cooldown(skill.Cooldown),
      PreCooldown(skill.PreCooldown),
      MainType(static_cast<int>(skill.MainType)),
      SubType(static_cast<int>(skill.SubType)),
      UseFoW(skill.UseFoW) {}

namespace JSONWriterSkills {

std::vector<WritableSkillData> GetWritableSkills(const std::vector<const ScriptableSkill*>& skills) {
    std::vector<WritableSkillData> rows;
    for (const ScriptableSkill* skill : skills)
        rows.emplace_back(*skill);
    return rows;
}

void Write(const std::vector<const ScriptableSkill*>& skills, const std::filesystem::path& file) {
    // Removing a file that is not there is no error. A directory is left alone, since remove would
    // delete an empty one; opening it as a stream then fails.
    if (!std::filesystem::is_directory(file))
        std::filesystem::remove(file);
    Log::Info("[JSONWriterSkills] Write Skills");
    std::ofstream stream(file, std::ios::binary);
    for (const WritableSkillData& row : GetWritableSkills(skills))
        stream << ToJson(row).dump();
    stream.close();
    // Checked after the close, because buffered text may reach the disk only then. One test covers
    // a failed open, write or flush.
    if (!stream)
        throw std::runtime_error("could not write " + file.string());
    Log::Info("[JSONWriterSkills] Skills Written to: {}", file.string());
}

} // namespace JSONWriterSkills
