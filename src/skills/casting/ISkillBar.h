#pragma once

class IEntity;
class ScriptableSkill;

/// What the casting controller needs of the bar that shows the player's skills.
class ISkillBar {
public:
    virtual ~ISkillBar() = default;

    virtual void TrackPlayer(IEntity& player) = 0;
    /// Null when the tracked player is gone.
    virtual void UnTrackPlayer(IEntity* player) = 0;
    virtual void RefreshItemsState() = 0;
    virtual void SetSkillItemsInspectable(bool available) = 0;
    /// As if the player had tapped that skill.
    virtual void SkillItemClick(const ScriptableSkill& skill) = 0;
    /// True when the companion of this summoning skill has been called already, or has no button.
    virtual bool IsCompanionUsed(const ScriptableSkill& summonSkill) const = 0;
};
