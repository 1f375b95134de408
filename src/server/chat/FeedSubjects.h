#pragma once

#include "server/frame/Content.h"

#include <set>

namespace server {

/// The things that the feed's deeds name, by deed, as the content spells them: the wearables that are found or
/// upgraded, the companions, pets, skills and orb recipes that are unlocked, and the raids that are beaten.
class FeedSubjects {
public:
    explicit FeedSubjects(const Content& content);

    /// Whether the deed names things that the content holds; a rival that is beaten is not one.
    bool IsNamedByContent(const std::string& deed) const;
    /// The content's own spelling of the thing, or nothing when it holds no such thing.
    const std::string* Find(const std::string& deed, const std::string& name) const;

private:
    void Add(const std::vector<std::string>& deeds, const Content& content, const std::vector<std::string>& files);

    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_NamesByDeed;
};

} // namespace server
