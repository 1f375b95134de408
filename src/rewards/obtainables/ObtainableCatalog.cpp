/*
 * Collects avatars, skills, recipes and the rewards of the content files into one catalog and
 * finds them by name or id. A name is either a plain key, looked up in `m_ByKey`, or a reference
 * made of a kind and an id. References to wearables and companions go to their own catalogs, and
 * the others are searched for in `m_Items`. Content files go through `Read`, which rejects unknown
 * names and kinds that would not be saved.
 */
#include "rewards/obtainables/ObtainableCatalog.h"

#include "contract/rewards/RewardNames.h"
#include "hero/avatars/AvatarItem.h"
#include "hero/companions/Companion.h"
#include "items/model/WearableCatalog.h"
#include "rewards/chests/Chest.h"
#include "rewards/eggs/Egg.h"
#include "rewards/obtainables/ObtainableReader.h"
#include "rewards/obtainables/UnlockItems.h"
#include "skills/SkillCatalog.h"
#include "skills/passives/PassiveCatalog.h"

#include <algorithm>

ObtainableCatalog::ObtainableCatalog() {
    // Avatars are rewards themselves and are listed without being copied or owned; skills and
    // passives are wrapped in new items.
    for (const AvatarItem& avatar : AvatarCatalog::All())
        m_Items.push_back(AsReward(avatar));
    for (const ScriptableSkill* skill : SkillCatalog::Instance().HeroSkills())
        m_Items.push_back(std::make_shared<ObtainableSkillItem>(*skill));
    for (const PassiveSkill* passive : PassiveCatalog::Instance().All())
        m_Items.push_back(std::make_shared<ObtainableRecipeItem>(*passive));
    ObtainableReader(*this).ReadAll();
}

// Defined here, where `Chest` and `Egg` are complete types, which the `unique_ptr` lists need in
// order to delete them.
ObtainableCatalog::~ObtainableCatalog() = default;

Obtainable ObtainableCatalog::Read(const ContentNode& name) {
    return Instance().Resolve(name, RewardRoad::Granted);
}

Obtainables ObtainableCatalog::ReadList(const ContentNode& names) {
    Obtainables rewards;
    for (const ContentNode& name : names.Items())
        rewards.push_back(Read(name));
    return rewards;
}

Obtainable ObtainableCatalog::Resolve(const ContentNode& name, RewardRoad road) const {
    const Obtainable reward = Find(name.As<std::string>());
    // The lines below rely on `Fail` not returning, as they dereference `reward`.
    if (!reward)
        name.Fail("there is no reward of that name");
    if (!RewardGrants::IsStored(reward->GetKind(), road))
        name.Fail("a reward of that kind would not be saved here");
    return reward;
}

Obtainable ObtainableCatalog::Find(std::string_view name) const {
    const std::optional<RewardNames::Reference> reference = RewardNames::ParseReference(name);
    if (!reference) {
        const auto found = m_ByKey.find(name);
        return found == m_ByKey.end() ? nullptr : found->second;
    }
    if (reference->Kind == ObtainableKind::Wearable)
        return AsReward(WearableCatalog::Instance().Find(reference->Id));
    if (reference->Kind == ObtainableKind::Companion)
        return AsReward(CompanionCatalog::Instance().Find(reference->Id));
    const Obtainable found = FindById(reference->Id);
    // The id alone is not enough: a reference that gives the id of a currency but names the kind
    // as a chest finds nothing.
    return found && found->GetKind() == reference->Kind ? found : nullptr;
}

Obtainable ObtainableCatalog::FindById(int id) const {
    // A linear search, in which the item added first wins if two share an id.
    const auto found = std::ranges::find(m_Items, id, &ObtainableItem::Id);
    return found == m_Items.end() ? nullptr : *found;
}
