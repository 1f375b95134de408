#pragma once

#include <filesystem>
#include <string>

/// Plays `account` into `data` once, with the driver, up to the main menu: what a returning player's folder holds.
void PlayOnceBefore(const std::filesystem::path& data, const std::string& account);
