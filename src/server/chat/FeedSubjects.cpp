/*
 * Indexes the names found in the content files by the deed that can mention them. The constructor
 * fills the index, and FeedLines then asks whether a deed is covered and looks up the name.
 */
#include "server/chat/FeedSubjects.h"

namespace server {
namespace {

/// The names of a file's records: the items of the file, or of each list that it holds.
void CollectNames(const Json& file, std::set<std::string, std::less<>>& names) {
    const auto addRecords = [&](const Json& records) {
        for (const Json& record : records) {
            if (record.is_object() && record.contains("Name") && record.at("Name").is_string())
                names.insert(record.at("Name").get<std::string>());
        }
    };
    if (file.is_array())
        addRecords(file);
    // Goes one level down: {"Rare": [{"Name": "Axe"}]} adds Axe. An array was handled above, so an
    // empty object stands in for it here.
    for (const Json& field : file.is_object() ? file : Json::object()) {
        if (field.is_array())
            addRecords(field);
    }
}

} // namespace

FeedSubjects::FeedSubjects(const Content& content) {
    // The deed texts must equal those in FeedLines letter for letter, since a deed missing here is
    // checked as a player's name instead.
    Add({"found item", "upgraded item"}, content, content.List("items/wearables"));
    Add({"found companion"}, content, {"companions/companions.json"});
    Add({"unlocked pet"}, content, {"pets/pets.json"});
    Add({"unlocked skill"}, content, content.List("skills/hero"));
    Add({"found"}, content, {"passives/orbs.json"});
    Add({"beat raid"}, content, {"modes/raids.json"});
}

void FeedSubjects::Add(const std::vector<std::string>& deeds, const Content& content,
                       const std::vector<std::string>& files) {
    for (const std::string& deed : deeds) {
        for (const std::string& file : files)
            CollectNames(content.File(file), m_NamesByDeed[deed]);
    }
}

bool FeedSubjects::IsNamedByContent(const std::string& deed) const {
    return m_NamesByDeed.contains(deed);
}

// The pointer leads into this object's own set, so it must not outlive it. Null means an unknown
// deed or name.
const std::string* FeedSubjects::Find(const std::string& deed, const std::string& name) const {
    const auto names = m_NamesByDeed.find(deed);
    if (names == m_NamesByDeed.end())
        return nullptr;
    const auto found = names->second.find(name);
    return found == names->second.end() ? nullptr : &*found;
}

} // namespace server
