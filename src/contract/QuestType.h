/*
 * Tells daily, weekly and lifetime quests apart by fixed numbers.
 */
#pragma once

enum class QuestType { DAILY = 0, WEEKLY = 1, LIFETIME = 2 };
