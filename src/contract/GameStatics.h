/*
 * Names the backend's records, statistics and currencies, and fixes the separators of the compact
 * strings that some records hold. The keys are literal texts shared with stored data, so changing
 * one makes the code refer to a different record. Small selectors choose between paired keys,
 * while the Split, Parse and Format functions translate between integers and text. Records that
 * hold JSON are converted by the record types of the other contract headers instead.
 */
#pragma once

#include "contract/GameMode.h"
#include "contract/QuestType.h"

#include <string>
#include <string_view>
#include <vector>

/// The names of the records kept on the backend, and the compact strings that several of them are stored as.
namespace GameStatics {

inline constexpr const char* StringsTableReference = "Strings";
inline constexpr const char* StatsJsonKey = "Stats";
// Holds a companion's skills in the catalog's custom data. ItemCatalog::ParseGrowth accepts its
// absence, and FormatGrowth leaves it out when there are no skills.
inline constexpr const char* SkillsJsonKey = "Skills";

// Title data.
inline constexpr const char* KEY_CONFIGURATIONS = "config";
inline constexpr const char* KEY_MAPS = "hex_maps_6";
inline constexpr const char* KEY_HEX_TYPES = "hex_types";
inline constexpr const char* KEY_GAME_VERSION = "game_version";
inline constexpr const char* KEY_MULTIPLAYER_STATE = "multiplayer_state";
inline constexpr const char* KEY_EVENT_RARITY = "min_event_rarity";
// Has the form of DailyRewardsData, a plain list of ids in which the position stands for the day.
inline constexpr const char* KEY_DAILY_REWARDS = "daily_rewards";
inline constexpr const char* KEY_LOOT_TABLES = "loot_tables_3";
inline constexpr const char* KEY_SHOP = "shop";
inline constexpr const char* KEY_SHOP_PVP = "shop_pvp";
// Has the form of OrbCraftPrices, whose rows are looked up by orb id.
inline constexpr const char* KEY_ORB_CRAFT_PRICES = "orb_craft_prices";
// Has the form of ItemUpgradePricesData: rows by rarity and rows by stat, which
// ItemPrices::GetRarityStep combines into one price.
inline constexpr const char* KEY_ITEM_UPGRADE_PRICES = "item_upgrade_prices";
inline constexpr const char* KEY_SKILL_SHARDS = "skill_shards";
inline constexpr const char* KEY_LEVEL_REWARDS = "level_rewards";
inline constexpr const char* KEY_LEVEL_REWARDS_PREMIUM = "level_rewards_premium";
inline constexpr const char* KEY_SEASONAL_EVENT = "seasonal_event";
inline constexpr const char* KEY_EGGS = "egg_";

// User data.
inline constexpr const char* KEY_TERMS = "terms_accepted";
inline constexpr const char* KEY_NAME_CHANGES = "name_changes";
inline constexpr const char* KEY_UNLOCKED_SKILLS = "unlocked_skills";
inline constexpr const char* KEY_UNLOCKED_PASSIVES = "unlocked_passives";
inline constexpr const char* KEY_UNLOCKED_RECIPES = "unlocked_recipes";
inline constexpr const char* KEY_UNLOCKED_AVATARS = "unlocked_avatars";
inline constexpr const char* KEY_TOWER_BONUSES2 = "tower_bonuses2";
inline constexpr const char* KEY_TOWER_CURRENT_FLOOR = "tower_cur_floor";
// GetQuestsBackendKey chooses between this and the weekly key. The points of the same quests have
// keys of their own, among the statistics.
inline constexpr const char* KEY_DAILY_QUESTS = "daily_quests";
inline constexpr const char* KEY_WEEKLY_QUESTS = "weekly_quests";
inline constexpr const char* KEY_CLAIMED_REWARDS_STREAK = "claimed_rewards";
inline constexpr const char* KEY_IS_REWARD_CLAIMED = "daily_reward_claimed";
inline constexpr const char* KEY_GUILD_REWARDS = "guild_rewards";

// Read-only data.
inline constexpr const char* KEY_SESSION_TICKET = "session_ticket";
inline constexpr const char* KEY_ACHIEVEMENTS = "achievements";
inline constexpr const char* KEY_TICKETS = "tickets";
inline constexpr const char* KEY_UPGRADE_KITS = "upgrade_kits";
inline constexpr const char* KEY_CHESTS = "chest_";
// Has the form of OrbsData, where a row pairs a recipe's id with its IsCrafted flag.
inline constexpr const char* KEY_ORBS = "orbs";
// Has the form of PetsData; a pet stored without a Generation is read as generation 1.
inline constexpr const char* KEY_PETS = "pets";
// Has the form of PetShardsData, which counts by rarity and not by pet.
inline constexpr const char* KEY_PET_SHARDS = "pet_shards";
inline constexpr const char* KEY_SKIN = "skin_visuals";
inline constexpr const char* KEY_CHALLENGE = "challenge";
inline constexpr const char* KEY_ADVENTURE_LEVELS = "adventure2";
inline constexpr const char* KEY_ADVENTURE_PROGRESSION = "adventure_progression";
inline constexpr const char* KEY_CLICK_REWARDS = "click_rewards";
inline constexpr const char* KEY_MEMBERSHIP = "member";
// Has the form of SelectedCompanionsData: its ids are strings, unlike the integer ids of pets and
// orbs.
inline constexpr const char* KEY_COMPANIONS = "companions";
inline constexpr const char* KEY_ITEM_ORBS = "item_orbs";
inline constexpr const char* KEY_INV_SLOT_ADDS = "inventory_adds";
inline constexpr const char* KEY_EQUIPMENT = "equipment";
inline constexpr const char* KEY_ACTIVE_SKILLS = "active_skills";
inline constexpr const char* KEY_BUILDS = "build_saves";
inline constexpr const char* KEY_PVP_LOGS = "pvp_logs";
inline constexpr const char* KEY_IDLE_GOLD_STACKS = "idle_gold_stacks";
// Serves twice: as the name of the ore record, and as the Key by which ItemPrices::GetRarityStep
// recognises a price row paid in ore. Changing it without the price table would leave the ores out
// of those prices.
inline constexpr const char* KEY_ORES = "ores";
inline constexpr const char* KEY_LEVEL_REWARD_CLAIMS = "level_claimed_rewards";
inline constexpr const char* KEY_PREM_LEVEL_REWARD_CLAIMS = "level_prem_claimed_rewards";
inline constexpr const char* KEY_LEVEL_REWARD_PASS = "level_reward_pass";

// Statistics.
inline constexpr const char* KEY_EXPERIENCE = "Experience";
inline constexpr const char* KEY_ELO_SCORE = "Elo_Score";
inline constexpr const char* KEY_ELO_SCORE_SKILL = "Elo_Score_Skill";
inline constexpr const char* KEY_PVP_WINS = "PvP_Wins";
inline constexpr const char* KEY_PVP_LOSSES = "PvP_Losses";
inline constexpr const char* KEY_TOWER_RECORD = "Tower_Floor";
inline constexpr const char* KEY_TOWER_ENEMY_KILLS_WEEKLY = "Tower_Kills_Weekly";
inline constexpr const char* KEY_HIGHEST_LEVEL_PET_ID = "Pet_Id";
inline constexpr const char* KEY_DAILY_QUEST_POINTS = "daily_quest_points";
inline constexpr const char* KEY_WEEKLY_QUEST_POINTS = "weekly_quest_points";
inline constexpr const char* KEY_RANKED_WINS = "Ranked_Wins";
inline constexpr const char* KEY_TOWER_RECORD_MONTHLY = "Tower_Floor_Monthly";
inline constexpr const char* KEY_HIGHEST_LEVEL_PET = "Pet_Level";

// Virtual currencies.
inline constexpr const char* KEY_SOFT_CURRENCY = "SC";
inline constexpr const char* KEY_HARD_CURRENCY = "HC";
inline constexpr const char* KEY_PVP_TOKEN = "TK";
// This code and the two after it have no CurrencyType; GetCurrencyType would take them for Real.
inline constexpr const char* KEY_PVP_TOKEN_POOL = "TP";
inline constexpr const char* KEY_SKILL_SHARD_CURRENCY = "SH";
inline constexpr const char* KEY_ENERGY = "EN";

// Item custom data, friend tags and text.
inline constexpr const char* KEY_ITEM_RARITY = "Rarity";
inline constexpr const char* KEY_ITEM_TIER = "Tier";
inline constexpr const char* KEY_LEVEL = "Level";
inline constexpr const char* DATA_JSON_KEY = "Data";
inline constexpr const char* PET_CLASS = "Pet";
inline constexpr const char* KEY_TAG_FRIEND_CONFIRMED = "confirmed";
inline constexpr const char* KEY_TAG_FRIEND_REQUEST = "requester";
inline constexpr const char* LINE_CHANCE = "\n";

// A type other than DAILY gets the weekly key; the same holds for GetQuestsBackendKey.
const char* GetQuestPointBackendKey(QuestType type);
const char* GetQuestsBackendKey(QuestType type);
// Multiplayer_Classic has its own score; any other mode gets the skill score's key, even
// Adventure, so no mode is rejected.
const char* GetEloScoreKey(GameMode mode);

// A compact string such as "101x4z9z_205x7z_" is made of entries, their fields, and lists inside a field.
inline constexpr char EntrySplitKey = '_';
// Stands between fields and not after the last: "101x4z9z" has two fields, "101" and the list
// "4z9z".
inline constexpr char DataSplitKey = 'x';
// Ends each number of a list, the last one included. None of the three separators can occur in a
// decimal integer, so values need no escaping.
inline constexpr char ListSplitKey = 'z';

/// The entries of a record. Text after the last '_' is not an entry.
std::vector<std::string> SplitEntries(std::string_view record);
// A list field comes back whole, such as "4z9z", for the one-argument ParseDataString to take
// apart.
std::vector<std::string> SplitFields(std::string_view entryData);

/// One integer field of an entry, or the default when it is missing, is no number or is out of range.
int ParseDataString(std::string_view entryData, int index, int minValue, int maxValue, int defaultValue);
/// The integers of a list field, without the parts that are no number and without -1.
std::vector<int> ParseDataString(std::string_view entryData);

/// {12, 3} becomes "12x3_".
std::string FormatEntry(const std::vector<int>& fields);
/// {4, 9} becomes "4z9z".
std::string FormatList(const std::vector<int>& values);

/// A record whose entries are single integers, such as "3_7_". Malformed entries are skipped.
std::vector<int> ParseIds(std::string_view record);
// {3, 7} becomes "3_7_", which ParseIds reads back; without ids the text is empty.
std::string FormatIds(const std::vector<int>& ids);

} // namespace GameStatics
