/*
 * Holds display texts as compile-time constants, along with a small helper for tier numerals. The
 * constants are plain character pointers: two of them can't be joined with + unless one is made a
 * std::string first, and == between them compares addresses, not text. Some are whole messages and
 * others are fragments to be joined with a value, so blanks and punctuation at their ends are part
 * of the text.
 */
#pragma once

#include <string>

/// The short texts that many screens share.
namespace Strings {

inline constexpr const char* SyntaxEndLine = "\n";
inline constexpr const char* SyntaxSpace = " ";
inline constexpr const char* Plus = "+";
inline constexpr const char* Minus = "-";
inline constexpr const char* Zero = "0";
inline constexpr const char* ZeroPercentage = "0%";
inline constexpr const char* Select = "Select";
inline constexpr const char* Abandon = "Abandon";
inline constexpr const char* Equip = "Equip";
inline constexpr const char* UnEquip = "Unequip";
inline constexpr const char* Unknown = "Unknown";
inline constexpr const char* Skill = "Skill";
// The currency names are in lower case, unlike the button texts above. AlertNotEnoughGold and
// AlertNotEnoughGems spell the words out again, so renaming a currency means changing those as
// well.
inline constexpr const char* CurrencyNameSoft = "gold";
inline constexpr const char* CurrencyNameHard = "gems";
inline constexpr const char* AlertNoOres = "Not enough ores";
// Repeats the words of SkillShardsName instead of being built from it, so the two have to be
// changed together.
inline constexpr const char* SkillShardsFound = "You found skill shards";
inline constexpr const char* SkillShardsName = "skill shards";
inline constexpr const char* Impassable = "Impassable";
inline constexpr const char* BlockVisibility = "Block visibility";
inline constexpr const char* Destructibe = "Destructible";
inline constexpr const char* OrbNotAttached = "Not attached to item";
// Ends with a blank so that a name can be appended directly; trimming it would run the two
// together.
inline constexpr const char* OrbAttachedTo = "Attached to: ";
inline constexpr const char* OrbEmptySocket = "Empty socket";
inline constexpr const char* GenerationUpgraded = "Generation upgraded";
inline constexpr const char* LevelUpgraded = "Level upgraded";
inline constexpr const char* SkillUnlocked = "New skill unlocked";
inline constexpr const char* AlertLocked = "Locked!";
inline constexpr const char* AlertAlreadyUnlocked = "Already unlocked";
inline constexpr const char* AlertAlreadyActive = "Already active";
inline constexpr const char* AlertBeatPreviousDifficulty = "Beat previous difficulty";
inline constexpr const char* AlertAllSlotsAreInUse = "All slots are in use!";
inline constexpr const char* AlertCantUseRightNow = "Can't use right now";
inline constexpr const char* AlertCompleteTutorials = "Complete tutorials";
inline constexpr const char* AlertNotEnoughGold = "Not enough gold";
inline constexpr const char* AlertNotEnoughGems = "Not enough gems";
inline constexpr const char* AlertNotEnoughShards = "Not enough shards";
inline constexpr const char* AlertNotEnoughMaterials = "Not enough materials";
inline constexpr const char* AlertNotEnoughPoints = "Not enough points";
inline constexpr const char* AlertNotEnoughTickets = "Not enough tickets";
inline constexpr const char* AlertPurchaseFailed = "Purchase failed";
inline constexpr const char* AlertNoInventorySpace = "No inventory space";
inline constexpr const char* AlertAlreadyOwned = "Already owned";
inline constexpr const char* AlertCraftingFailed = "Crafting failed";
inline constexpr const char* AlertUpgradeFailed = "Upgrade failed";
// Names the connection as the cause, whereas AlertFailedToClaimReward gives no reason.
inline constexpr const char* AlertFailedToClaimConnection = "Failed to claim, bad connection";
inline constexpr const char* AlertAlreadyBought = "Already bought";
inline constexpr const char* AlertWaitCooldown = "Wait for cooldown";
inline constexpr const char* AlertAdNotReady = "Ad Is Not Ready";
inline constexpr const char* AlertInvalidName = "Invalid name";
inline constexpr const char* AlertLinkingFailed = "Linking failed";
inline constexpr const char* AlertNoRewardsToClaim = "No rewards to claim";
inline constexpr const char* AlertFailedToClaimReward = "Failed to claim reward";
inline constexpr const char* AlertNotAvailable = "Not available";
inline constexpr const char* AlertFailedToAccept = "Failed to accept";
inline constexpr const char* AlertFailedToDeny = "Failed to deny";
inline constexpr const char* AlertFriendListFull = "Friend list is full";
inline constexpr const char* AlertFailedToGetPlayerData = "Failed to get player data";
inline constexpr const char* AlertMessageTooShort = "Message is too short";
inline constexpr const char* AlertNameTooShort = "Name is too short";
inline constexpr const char* AlertAlreadyAdded = "Already added";
inline constexpr const char* AlertFailed = "Failed";
// Begins with a full stop, to follow other text, and ends without a blank, so a number appended to
// it needs one of its own.
inline constexpr const char* DotLevel = ". Level";
inline constexpr const char* MaxLevel = "MAX LEVEL";
inline constexpr const char* CompleteFirstLevelToAutoPlay = "Complete first level to enable auto-play";
// Adjacent literals are joined into one string. The blank before the closing quote of the first
// piece keeps "more" and "likely" apart, and a comma between the pieces would break the
// declaration.
inline constexpr const char* DialogEnableAutoPlay =
    "Auto-play is a nice way to complete easier fights! Remember that skills which are higher in the list are more "
    "likely to be used first.";
inline constexpr const char* ActionResetCheck = "Checking for reset";
inline constexpr const char* ProgessSaving = "Saving...";
inline constexpr const char* Lifesteal = "Lifesteal";
// Like OrbAttachedTo, this is a prefix whose last blank separates it from what follows.
inline constexpr const char* OnTurn = "On turn: ";

/// "I" to "III", the tiers of an item; empty for any other number.
inline std::string ToRomanNumeral(int number) {
    // Repeats the letter: 2 gives "II", while 0 and 4 give an empty string. The range test has to
    // come before the conversion to a length, because a negative number would become an enormous
    // count and make the constructor throw. Repetition works only up to 3, as 4 is written "IV".
    return std::string(number >= 1 && number <= 3 ? number : 0, 'I');
}

} // namespace Strings
