/*
 * Groups the achievements; victory goals also show these names as titles.
 */
#pragma once

enum class AchievementType { Misc, Adventure, Raid, Tower, Challenge };
