/*
 * Declares rewards that are unlocked rather than counted. Slots and the membership are plain
 * entries that the content files can hold, while recipes and skills wrap an existing passive or
 * skill and cannot be made without one. Both wrappers report through IsOwned whether the player
 * has the thing already.
 */
#pragma once

#include "rewards/obtainables/ObtainableAsset.h"

// Declarations are enough, as only pointers and references appear here; the source file includes
// the full types.
class PassiveSkill;
class ScriptableSkill;

// The rewards that open something up for good.

/// One more addition of inventory slots.
class ObtainableInvSlots : public ObtainableOfKind<ObtainableInvSlots, ObtainableKind::InvSlots> {
public:
    std::string GetName() const override;
    std::string GetInfoDescription() const override { return "Inventory slots"; }
    // Empty, so a grant of slots has no line of its own.
    std::string GetObtainedDescription(bool) const override { return {}; }
    int GetAmount() const override;
    bool Obtain(bool save = true) const override;
};

/// The membership.
class ObtainableMembershipItem : public ObtainableOfKind<ObtainableMembershipItem, ObtainableKind::Membership> {
public:
    std::string GetName() const override { return "Membership"; }
    std::string GetInfoDescription() const override { return "Membership"; }
    std::string GetObtainedDescription(bool) const override { return "Membership Activated"; }
    int GetAmount() const override { return 1; }
    bool Obtain(bool save = true) const override;
};

/// The recipe of an orb.
class ObtainableRecipeItem : public ObtainableOfKind<ObtainableRecipeItem, ObtainableKind::Recipe> {
public:
    // Not owned and never null after construction; the passive must outlive the reward, which
    // reads it on each call.
    const PassiveSkill* Passive;

    explicit ObtainableRecipeItem(const PassiveSkill& passive);

    std::string GetIcon() const override;
    std::string GetInnerIcon() const override;
    std::string GetName() const override;
    std::string GetInfoDescription() const override;
    std::string GetObtainedDescription(bool) const override { return "You found a recipe"; }
    Rarity GetRarity() const override;
    bool IsOwned() const override;
    bool Obtain(bool save = true) const override;
};

/// A skill for the hero's collection.
class ObtainableSkillItem : public ObtainableOfKind<ObtainableSkillItem, ObtainableKind::Skill> {
public:
    // Not owned either, and the skill must live as long as the reward does.
    const ScriptableSkill* RewardSkill;

    explicit ObtainableSkillItem(const ScriptableSkill& skill);

    std::string GetName() const override;
    std::string GetInfoDescription() const override { return "An ability to use in combat"; }
    // The one description here that depends on `success`, since Obtain can report that nothing was
    // unlocked.
    std::string GetObtainedDescription(bool success) const override;
    Rarity GetRarity() const override;
    bool IsOwned() const override;
    bool Obtain(bool save = true) const override;
};
