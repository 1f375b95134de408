/*
 * Looks texts up by key in a table merged from the fields of all files in the strings folder, so a
 * key must be unique across files, not just within one.
 */
#include "engine/text/StringTable.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"

#include <map>

namespace {

/// All the texts, by key.
struct Table {
    // The transparent `std::less<>` lets `find` take a `string_view` without building a
    // `std::string` first.
    std::map<std::string, std::string, std::less<>> Texts;

    Table() {
        for (const ContentNode& file : Content::LoadFolder("strings")) {
            for (const auto& [key, text] : file.Fields()) {
                if (!Texts.emplace(key, text.As<std::string>()).second)
                    text.Fail("is already in the string table");
            }
        }
    }
};

} // namespace

std::optional<std::string> StringTable::Find(std::string_view key) {
    const auto& texts = Content::Catalog<Table>().Texts;
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::string StringTable::Get(std::string_view key) {
    if (auto text = Find(key))
        return std::move(*text);
    Log::Error("the string table has no \"{}\"", key);
    return std::string(key);
}
