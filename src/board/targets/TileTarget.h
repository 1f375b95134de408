#pragma once

/// Where the AI aims a tile skill.
enum class TileTarget { Ignore, Enemy, Ally, Self, Impassable, Empty, EmptySafe };

/// Which entity of a side the AI prefers.
enum class TargetEntityState { HighestHPLoss, LowestHPLoss };
