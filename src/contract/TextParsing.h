#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How values that travel and are stored as text are read, the same way by the game and the server.
namespace TextParsing {

std::string_view Trim(std::string_view text);
/// Empty parts are kept, so an empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
/// A decimal 32-bit integer with an optional sign and surrounding blanks.
std::optional<int> ParseInt(std::string_view text);
/// Whether the text is the word "true" in any letter case, surrounding blanks aside.
bool IsTrue(std::string_view text);
/// The length of UTF-8 text in characters rather than bytes.
int CountCharacters(std::string_view text);

} // namespace TextParsing
