#pragma once

#include "contract/Rarity.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"
#include "rewards/obtainables/Obtainable.h"

#include <string>

class ScriptableSkill;
enum class SkillType;
enum class SkillMainType;
enum class SkillSubType;

/// The player's skill collection: which skills are unlocked, and which of them the hero takes into battle.
class Skills : public Component, public IHoldings {
public:
    Held Keep() override;
    using List = std::vector<const ScriptableSkill*>;

    /// In slot order. Change it through the methods below.
    std::vector<int> SelectedSkillIds;
    Event<int> OnSkillUnlocked;
    Event<> OnSelectedSkillsUpdated;

    /// Null for an id that is not a hero's skill.
    static const ScriptableSkill* GetSkill(int id);
    /// Every skill that is not disabled.
    static List GetActiveSkills();

    List SelectedSkills() const;
    List GetUnlockedSkills() const;
    bool IsUnlocked(int id) const;
    bool IsLocked(int id) const { return !IsUnlocked(id); }
    bool IsSelected(int id) const;
    bool IsAllUnlocked() const;
    bool IsNewSkill(int id) const;
    bool HasNewSkill() const;
    void SetSkillNew(int id, bool isNew);

    /// Replaces the selection with those of `ids` that the player has, and saves it.
    void SelectSkills(std::vector<int> ids);
    void SelectSkill(int id, bool save, bool triggerAction);
    void RemoveSelectedSkill(int id, bool save);

    /// False when it was unlocked already.
    bool UnlockSkill(const ScriptableSkill& skill, bool sendEvent);
    /// `save` is false where the server has unlocked them already, as a purchase with shards does.
    void UnlockSkills(const std::vector<int>& ids, bool save = true);
    /// Unlocks the skills among the rewards, and announces the last.
    void ObtainSkillItems(const Obtainables& items);
    void SendSkillUnlockedEvent(const ScriptableSkill& skill);

    /// A locked skill that is not among `rolledRewards`; failing that, shards if allowed, or null.
    Obtainable RollReward(Rarity rarity, const Obtainables& rolledRewards, bool rollShards) const;
    /// For a draft: distinct skills, locked ones included, with the last place kept for one that can hit map objects.
    static List GetRandomSkills(int amount, const List& bannedSkills);
    const ScriptableSkill* GetRandomLockedSkill(const std::vector<Rarity>& rarities) const;

    // Queries of skills by their types, in SkillQueries.cpp.
    /// The selected skills whose main or sub type, converted, is `type`; in slot order.
    List GetSelectedSkills(SkillType type) const;
    /// The skills of the ids, in their order; null in the place of an unknown id.
    static List GetConvertSkills(const std::vector<int>& ids);
    /// Those that carry the "new" mark, owned or not.
    static List GetNewSkills();
    /// The type that most of them have, Magical (Dark) unless another has more; a tie keeps the earlier.
    static SkillMainType GetMostMainTypes(const List& skills);
    static SkillSubType GetMostSubTypes(const List& skills);
    /// A skill of that rarity, locked or not, that is not banned; null when there is none.
    static const ScriptableSkill* GetRandomSkill(Rarity rarity, const List& bannedSkills);
    static const ScriptableSkill* GetRandomSkillOfMainType(SkillMainType mainType, Rarity rarity,
                                                           const List& bannedSkills);
    static const ScriptableSkill* GetRandomSkillOfSubType(SkillSubType subType, Rarity rarity,
                                                          const List& bannedSkills);
    /// Up to `amount` skills of that rarity, no two of the same main type (`main`) or sub type.
    static List GetRandomSkillsOfAllTypes(Rarity rarity, bool main, int amount, const List& bannedSkills);

private:
    void OnCreate() override;
    void OnAuthenticated();
    void LoadSelection();
    void GiveBaseSkills();
    bool TrySelect(int id);
    void SaveSelection();
    std::string GetSlotKey(int slot) const;

    std::vector<int> m_UnlockedSkillsData;
};
