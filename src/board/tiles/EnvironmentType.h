#pragma once

/// The look of a board.
enum class EnvironmentType {
    Rocky,
    Void,
    Desert,
    Sewer,
    Any,
    Tower,
    Swamp_1,
    Swamp_2,
    Swamp_3,
    Cloud,
    Pit,
    Jelly,
    Space,
    Storm,
};
