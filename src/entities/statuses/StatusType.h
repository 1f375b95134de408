#pragma once

/// The kinds of status; each name is also what the player reads.
enum class StatusType {
    Poison,
    Bleed,
    Burn,
    Freeze,
    Root,
    Blindness,
    Luck,
    Weakness,
    Silence,
    Wisdom,
    Strength,
    Spirit,
    Fear,
    Sorrow,
    Shield,
    Ward,
    Distortion,
    Blessing,
    Decay,
    Speed,
    Mark,
    Invulnerability,
    Discharge,
    Sight,
    Faith,
    Reveal,
    Vertigo
};

enum class StatusTrigger { TurnStart, SkillLaunch };

enum class StatusCategory { Buff, Debuff };
