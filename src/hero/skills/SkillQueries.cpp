/*
 * Filters and draws skills by rarity and type. The random picks share one path: Candidates narrows
 * the enabled skills, and PickFrom draws one or gives null. The draw over all types shuffles the
 * same candidates instead and keeps the first of each type. The most common type is found by
 * counting, with no randomness.
 */
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hero/skills/Skills.h"
#include "skills/ScriptableSkill.h"

#include <algorithm>

namespace {

// Compares addresses, not ids, so the banned list must hold pointers to the catalogue's own
// skills; a copy of a skill would not match.
bool IsBanned(const Skills::List& bannedSkills, const ScriptableSkill& skill) {
    return std::ranges::find(bannedSkills, &skill) != bannedSkills.end();
}

/// The enabled skills of that rarity that pass `keep` and are not banned, in catalogue order.
template <typename Predicate>
Skills::List Candidates(Rarity rarity, const Skills::List& bannedSkills, Predicate keep) {
    Skills::List candidates = Skills::GetActiveSkills();
    std::erase_if(candidates, [&](const ScriptableSkill* skill) {
        return skill->Rarity != rarity || IsBanned(bannedSkills, *skill) || !keep(*skill);
    });
    return candidates;
}

// The empty case is caught before the dice are asked to pick.
const ScriptableSkill* PickFrom(const Skills::List& candidates) {
    return candidates.empty() ? nullptr : Dice().Pick(candidates);
}

// A later type replaces the leader only with a strictly higher count. If `first` counts 1 and two
// others count 2, the one that comes earlier in the enum wins; if `first` ties for the highest, it
// stays. An empty list gives `first`.
template <typename Type, typename Read>
Type GetMostCommon(const Skills::List& skills, Type first, Read read) {
    const auto count = [&](Type type) {
        return std::ranges::count_if(skills, [&](const ScriptableSkill* skill) { return read(*skill) == type; });
    };
    Type most = first;
    for (const Type type : EnumValues<Type>()) {
        if (count(type) > count(most))
            most = type;
    }
    return most;
}

} // namespace

Skills::List Skills::GetSelectedSkills(SkillType type) const {
    List selected = SelectedSkills();
    // The pointers are read without a null check, which holds because TrySelect lets only known
    // hero skills into the selection.
    std::erase_if(selected, [type](const ScriptableSkill* skill) {
        return ScriptableSkill::ConvertMainType(skill->MainType) != type &&
               ScriptableSkill::ConvertSubType(skill->SubType) != type;
    });
    return selected;
}

Skills::List Skills::GetConvertSkills(const std::vector<int>& ids) {
    List skills;
    for (const int id : ids)
        skills.push_back(GetSkill(id));
    return skills;
}

SkillMainType Skills::GetMostMainTypes(const List& skills) {
    return GetMostCommon(skills, SkillMainType::Magical, [](const ScriptableSkill& skill) { return skill.MainType; });
}

SkillSubType Skills::GetMostSubTypes(const List& skills) {
    return GetMostCommon(skills, SkillSubType::Dark, [](const ScriptableSkill& skill) { return skill.SubType; });
}

const ScriptableSkill* Skills::GetRandomSkill(Rarity rarity, const List& bannedSkills) {
    return PickFrom(Candidates(rarity, bannedSkills, [](const ScriptableSkill&) { return true; }));
}

const ScriptableSkill* Skills::GetRandomSkillOfMainType(SkillMainType mainType, Rarity rarity,
                                                        const List& bannedSkills) {
    return PickFrom(Candidates(rarity, bannedSkills,
                               [mainType](const ScriptableSkill& skill) { return skill.MainType == mainType; }));
}

const ScriptableSkill* Skills::GetRandomSkillOfSubType(SkillSubType subType, Rarity rarity, const List& bannedSkills) {
    const List candidates =
        Candidates(rarity, bannedSkills, [subType](const ScriptableSkill& skill) { return skill.SubType == subType; });
    Log::Info("{}/{}", EnumName(subType), EnumName(rarity));
    for (const ScriptableSkill* skill : candidates)
        Log::Info("Get possible skill: {}", skill->Name);
    // The warnings only report a thin pool; the draw goes ahead, with null for an empty one.
    if (candidates.empty())
        Log::Warning("GetRandomSkillOfSubType: No skills found!");
    else if (candidates.size() < 3)
        Log::Warning("GetRandomSkillOfSubType: Only {} skills found", candidates.size());
    return PickFrom(candidates);
}

Skills::List Skills::GetRandomSkillsOfAllTypes(Rarity rarity, bool main, int amount, const List& bannedSkills) {
    List shuffled = Candidates(rarity, bannedSkills, [](const ScriptableSkill&) { return true; });
    Dice().Shuffle(shuffled);
    const auto sharesType = [main](const ScriptableSkill* one, const ScriptableSkill* other) {
        return main ? one->MainType == other->MainType : one->SubType == other->SubType;
    };
    List drawn;
    // Takes skills greedily in shuffled order. With an amount of 3 and types A, A, B, C, the
    // second A is passed over and the first A, B and C are drawn. Fewer come back when the
    // candidates have fewer types than asked.
    for (const ScriptableSkill* skill : shuffled) {
        // Checked before each draw, so an amount of zero gives an empty list.
        if (std::ssize(drawn) >= amount)
            break;
        if (std::ranges::none_of(drawn, [&](const ScriptableSkill* held) { return sharesType(held, skill); }))
            drawn.push_back(skill);
    }
    return drawn;
}
