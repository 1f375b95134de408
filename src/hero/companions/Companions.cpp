#include "hero/companions/Companions.h"

#include "contract/GameStatics.h"
#include "items/model/CatalogKinds.h"
#include "session/login/BackendAuthentication.h"
#include "skills/SkillCatalog.h"

Companions::Companions() : m_Companions(CompanionCatalog::Instance().All()) {}

void Companions::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Companions::OnAuthenticated);
}

void Companions::OnAuthenticated() {
    for (Companion& kind : m_Companions) {
        const auto listing = CatalogKinds::FindListing(kind.GetId(), GameStatics::StatsJsonKey);
        if (!listing)
            continue;
        kind.Name = listing->Entry->DisplayName;
        kind.Rarity = listing->Growth.Base.Rarity;
        kind.IsChestReward = !listing->Growth.Base.LootItem;
        kind.Stats = GrowingStats(listing->Growth);
        kind.Skills.clear();
        for (const CompanionSkillData& row : listing->Growth.Skills) {
            if (const ScriptableSkill* skill = SkillCatalog::Instance().Find(row.SkillId))
                kind.Skills.push_back({row.Level, skill});
        }
        listing->CopyPriceTo(kind);
    }
}

const Companion* Companions::GetCompanion(std::string_view id) const {
    const auto found = std::ranges::find(m_Companions, id, &Companion::GetId);
    return found == m_Companions.end() ? nullptr : &*found;
}
