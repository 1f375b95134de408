/*
 * Reads the challenge's opponents and quests and answers lookups by player level and by
 * difficulty. The two constructors each read one node, and the catalog's own constructor gathers
 * them into lists.
 */
#include "modes/challenge/ChallengeCatalog.h"

#include "ai/roster/AIOpponents.h"
#include "modes/launch/NumberedList.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "skills/SkillEnums.h"

namespace {

constexpr int ProgressLevel = 6;

} // namespace

ChallengeOpponentData::ChallengeOpponentData(const ContentNode& node)
    : Id(node.Get<int>("Id")),
      ClassName(node.Get<std::string>("ClassName")),
      Fighter(AIOpponents::Get().GetOpponent(ClassName)),
      MainType(node.Get<SkillType>("MainType")),
      SubType(node.Get("SubType", SkillType::Neutral)) {
    // Caught while loading, because ChallengeUI uses Fighter without a null check.
    if (!Fighter)
        node["ClassName"].Fail("ai/opponents.json lists nobody of this name");
}

// Opponents open every six levels: Id 0 at level 6, Id 1 at 12, Id 2 at 18.
int ChallengeOpponentData::GetLevelToUnlock() const {
    return GetNumber() * ProgressLevel;
}

ChallengeQuest::ChallengeQuest(const ContentNode& node)
    : Id(node.Get<int>("Id")),
      Description(node.Get<std::string>("Description")),
      Difficulty(node.Get<::Difficulty>("Difficulty")),
      Reward(ObtainableCatalog::Read(node["Reward"])) {}

ChallengeCatalog::ChallengeCatalog() {
    const ContentNode file = Content::Load("modes/challenge.json");
    Opponents = ReadNumberedList<ChallengeOpponentData>(file["Opponents"]);
    Quests = ReadNumberedList<ChallengeQuest>(file["Quests"]);
    // Has to follow both reads, or the lists' own fields would still count as unread.
    file.RejectUnreadFields();
}

const ChallengeCatalog& ChallengeCatalog::Get() {
    return Content::Catalog<ChallengeCatalog>();
}

// Finds the first locked opponent from the second on and steps back one. At level 13 the search
// stops at Id 2, which needs 18, and gives Id 1; at level 3 it stops at Id 1 and gives Id 0. With
// none locked it gives the last. The list must not be empty.
const ChallengeOpponentData& ChallengeCatalog::GetLastUnlocked(int level) const {
    const auto isLocked = [level](const ChallengeOpponentData& opponent) {
        return level < opponent.GetLevelToUnlock();
    };
    return *std::prev(std::find_if(std::next(Opponents.begin()), Opponents.end(), isLocked));
}

const ChallengeQuest* ChallengeCatalog::GetQuest(Difficulty difficulty) const {
    // If two quests share a difficulty, the first in the list is used.
    const auto found = std::ranges::find(Quests, difficulty, &ChallengeQuest::Difficulty);
    return found == Quests.end() ? nullptr : &*found;
}
