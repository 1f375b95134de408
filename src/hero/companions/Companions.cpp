/*
 * Starts from a copy of the designers' kinds and, at login, overwrites those that the backend's
 * catalog describes. The kinds are changed in place, so pointers to them stay valid, and
 * CompanionCatalog keeps the designers' values.
 */
#include "hero/companions/Companions.h"

#include "contract/GameStatics.h"
#include "contract/ItemRecords.h"
#include "items/model/CatalogKinds.h"
#include "session/login/BackendAuthentication.h"
#include "skills/SkillCatalog.h"

Companions::Companions() : m_Companions(CompanionCatalog::Instance().All()) {}

void Companions::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Companions::OnAuthenticated);
}

void Companions::OnAuthenticated() {
    for (const CatalogItem& item : Find<BackendAuthentication>()->GetCatalogItems(ItemCatalog::kCompanionClass)) {
        // Reuses the const lookup; the list itself is not const here, so writing through the
        // pointer is allowed.
        Companion* kind = const_cast<Companion*>(GetCompanion(item.ItemId));
        const auto growth = kind ? ItemCatalog::ParseGrowth(item.CustomData, GameStatics::StatsJsonKey) : std::nullopt;
        // Without a matching kind or growth data that parses, the values stay as they were.
        if (!growth)
            continue;
        kind->Name = item.DisplayName;
        kind->Rarity = growth->Base.Rarity;
        kind->IsChestReward = !growth->Base.LootItem;
        kind->Stats = GrowingStats(*growth);
        // Cleared so that the catalog's rows replace the earlier skills instead of adding to them.
        kind->Skills.clear();
        for (const CompanionSkillData& row : growth->Skills) {
            if (const ScriptableSkill* skill = SkillCatalog::Instance().Find(row.SkillId))
                kind->Skills.push_back({row.Level, skill});
        }
        CatalogKinds::Listing{&item, *growth}.CopyPriceTo(*kind);
    }
}

const Companion* Companions::GetCompanion(std::string_view id) const {
    const auto found = std::ranges::find(m_Companions, id, &Companion::GetId);
    return found == m_Companions.end() ? nullptr : &*found;
}
