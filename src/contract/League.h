/*
 * Names the four leagues as a scoped enum, running from Novice at 0 to Master at 3.
 */
#pragma once

enum class League { Novice, Adept, Expert, Master };
