#pragma once

#include <string>
#include <string_view>

/// Local settings and flags, kept in preferences.json in the data folder. A value of another type reads as absent.
namespace Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the changes now. The engine also does so shortly after any change, and on quitting.
void Save();
void SaveWhenDue();
/// From now on the file is neither read nor written, for another copy of the game keeps it. What was read before stays,
/// and changes last until the run ends or the file is ours again.
void LeaveFile();
/// The file is ours again: it is read anew, in place of whatever changed meanwhile, and written from now on.
void ReturnToFile();

} // namespace Prefs
