/*
 * States of a match; a value-initialised one is `Progress`, not `Unkown`.
 */
#pragma once

enum class MatchResult { Unkown = -1, Progress, Lose, Win, Draw };
