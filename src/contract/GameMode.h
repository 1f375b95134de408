/*
 * Numbers the game modes and difficulties from 0 by position, so an insertion renumbers whatever
 * follows.
 */
#pragma once

enum class GameMode {
    Adventure,
    Challenge,
    Tutorial,
    Multiplayer_Skill,
    Tower,
    Multiplayer_Classic,
    Multiplayer_Bot,
    Raid,
    Draft,
    GodFight,
};

enum class Difficulty { Normal, Hard, Nightmare };
