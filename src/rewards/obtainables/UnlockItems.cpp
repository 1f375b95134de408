/*
 * Unlocks things for the player and describes them from the object they unlock. Recipes and skills
 * read their name and rarity from the passive or skill they point at, and ask Orbs or Skills
 * whether it is already owned. No Obtain here looks at `save`. Only slots and skills return the
 * answer of the component they call; the membership and recipes report true.
 */
#include "rewards/obtainables/UnlockItems.h"

#include "contract/rewards/RewardNames.h"
#include "hero/skills/Skills.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/Orbs.h"
#include "items/orbs/OrbsHelper.h"
#include "liveops/membership/MembershipManager.h"
#include "skills/ScriptableSkill.h"
#include "skills/passives/PassiveSkill.h"

std::string ObtainableInvSlots::GetName() const {
    return std::to_string(GetAmount()) + " Slots";
}

int ObtainableInvSlots::GetAmount() const {
    // One reward is one addition, so the number shown is the size of an addition and not the
    // inherited Amount.
    return Inventory::SlotsPerAddition;
}

bool ObtainableInvSlots::Obtain(bool) const {
    return Find<Inventory>()->AddInventoryAddition();
}

bool ObtainableMembershipItem::Obtain(bool) const {
    Find<MembershipManager>()->Subscribe(true);
    return true;
}

ObtainableRecipeItem::ObtainableRecipeItem(const PassiveSkill& passive) : Passive(&passive) {
    // Shifts the passive's id into the range for recipes: passive 12 becomes kFirstRecipeId + 12.
    Id = RewardNames::kFirstRecipeId + passive.Id;
}

std::string ObtainableRecipeItem::GetIcon() const {
    return OrbsHelper::GetOrbSprite(Passive->Rarity);
}

std::string ObtainableRecipeItem::GetInnerIcon() const {
    return OrbsHelper::GetTypeSprite(Passive->Type);
}

std::string ObtainableRecipeItem::GetName() const {
    return "[Recipe] " + Passive->PassiveName;
}

std::string ObtainableRecipeItem::GetInfoDescription() const {
    return "A recipe for crafting an orb that inserted into socketed items.";
}

Rarity ObtainableRecipeItem::GetRarity() const {
    return Passive->Rarity;
}

bool ObtainableRecipeItem::IsOwned() const {
    return Find<Orbs>()->IsOrbUnlocked(Passive->Id);
}

bool ObtainableRecipeItem::Obtain(bool) const {
    Find<Orbs>()->UnlockRecipe(Passive->Id);
    return true;
}

ObtainableSkillItem::ObtainableSkillItem(const ScriptableSkill& skill) : RewardSkill(&skill) {
    // Skill 17 becomes kFirstSkillId + 17. ObtainableReader keeps authored ids below
    // kFirstSkillId, so they cannot clash.
    Id = RewardNames::kFirstSkillId + skill.ID;
    Icon = skill.Sprite;
}

std::string ObtainableSkillItem::GetName() const {
    return RewardSkill->Name;
}

std::string ObtainableSkillItem::GetObtainedDescription(bool success) const {
    // False is taken to mean that the player already had the skill, so the text names it.
    return success ? "New skill unlocked" : "Skill " + RewardSkill->Name + " is already unlocked!";
}

Rarity ObtainableSkillItem::GetRarity() const {
    return RewardSkill->Rarity;
}

bool ObtainableSkillItem::IsOwned() const {
    return Find<Skills>()->IsUnlocked(RewardSkill->ID);
}

bool ObtainableSkillItem::Obtain(bool) const {
    return Find<Skills>()->UnlockSkill(*RewardSkill, true);
}
