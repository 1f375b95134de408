/*
 * Collects ids or a count from a mixed list of rewards; GetItems drops the other kinds, while
 * repeats stay and an empty list gives an empty result or 0.
 */
#include "rewards/obtainables/RewardUtility.h"

#include "items/model/WearableItem.h"
#include "rewards/obtainables/UnlockItems.h"
#include "skills/ScriptableSkill.h"
#include "skills/passives/PassiveSkill.h"

namespace RewardUtility {

std::vector<int> GetSkillIds(const Obtainables& items) {
    std::vector<int> ids;
    for (const ObtainableSkillItem* item : GetItems<ObtainableSkillItem>(items))
        ids.push_back(item->RewardSkill->ID);
    return ids;
}

std::vector<int> GetOrbIds(const Obtainables& items) {
    std::vector<int> ids;
    for (const ObtainableRecipeItem* item : GetItems<ObtainableRecipeItem>(items))
        ids.push_back(item->Passive->Id);
    return ids;
}

int GetWearablesCount(const Obtainables& items) {
    return static_cast<int>(GetItems<WearableItem>(items).size());
}

} // namespace RewardUtility
