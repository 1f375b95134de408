/*
 * Loads the achievements file into a list that the rest of the game reads, and refuses an entry
 * with a repeated id or without a reward. Achievement::Read builds each entry, whose base
 * constructor takes the fields that the kinds share.
 */
#include "liveops/achievements/Achievement.h"

#include "engine/content/Content.h"
#include "rewards/obtainables/ObtainableCatalog.h"

#include <set>

namespace {

struct AchievementCatalog {
    // Held by pointer, so that an achievement keeps its address while the list grows; others store
    // that address.
    std::vector<std::unique_ptr<Achievement>> All;

    AchievementCatalog() {
        const ContentNode file = Content::Load("quests/achievements.json");
        std::set<int> ids;
        for (const ContentNode& node : file.Items()) {
            // An insert that adds nothing means the id was there already: with ids 4, 7, 7 the
            // third entry fails.
            if (!ids.insert(All.emplace_back(Achievement::Read(node))->Id).second)
                node["Id"].Fail("another achievement has this id");
        }
        // Must come last, when the constructors have read their fields.
        file.RejectUnreadFields();
    }
};

} // namespace

// Sets no icon, which each kind finds for itself.
Achievement::Achievement(const ContentNode& node, AchievementType type)
    : Id(node.Get<int>("Id")),
      Name(node.Get<std::string>("Name")),
      Type(node.Get("Type", type)),
      Rewards(ObtainableCatalog::ReadList(node["Rewards"])) {
    if (Rewards.empty())
        node["Rewards"].Fail("an achievement needs a reward");
}

const std::vector<std::unique_ptr<Achievement>>& Achievement::All() {
    return Content::Catalog<AchievementCatalog>().All;
}
