#pragma once

enum class TargetType { Self, Ally, Enemy, Tile, None, Object };

enum class DamageType { Physical, Magical, Neutral };

enum class SkillMainType { Neutral, Melee, Ranged, Magical, Terramorph };

enum class SkillSubType { Neutral, Light, Dark, Void };

/// Main and sub types in one list; a skill belongs to one of each.
enum class SkillType { Neutral, Melee, Ranged, Magical, Terramorph, Light, Dark, Void };

/// Whom a status line of a description names.
enum class StatusTargetType { Self, Others, Target };

/// Where an AI aims a tile skill.
enum class TileTarget { Ignore, Enemy, Ally, Self, Impassable, Empty, EmptySafe };

/// Whom a skill was written for. Only a hero's skills can be collected.
enum class SkillOwner { Hero, Pet, Enemy, Companion, Match };
