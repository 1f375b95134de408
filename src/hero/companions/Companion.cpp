/*
 * Reads the companion kinds from content and ties each to its skills and to the one entity that it
 * summons. That entity's template supplies the sprite and the icon. Obtaining a companion and
 * asking whether it is owned go through CompanionsData, which knows companions by their catalog
 * id.
 */
#include "hero/companions/Companion.h"

#include "contract/ItemRecords.h"
#include "engine/content/Content.h"
#include "entities/spawning/EntityTemplates.h"
#include "hero/companions/CompanionsData.h"
#include "skills/SkillCatalog.h"
#include "skills/summoning/SummoningSkill.h"

namespace {

Companion ReadKind(const ContentNode& node) {
    Companion kind;
    kind.Id = node.Get<int>("Id");
    kind.Name = node.Get<std::string>("Name");
    kind.Rarity = node.Get<Rarity>("Rarity");
    // The file marks loot and the kind stores the opposite: "LootItem" true gives false here, and
    // a missing field gives true.
    kind.IsChestReward = !node.Get("LootItem", false);
    kind.HeadScale = node.Get("HeadScale", 1.0f);
    kind.Stats = GrowingStats(node);
    for (const ContentNode& skill : node.Items("Skills"))
        kind.Skills.push_back({skill.Get<int>("Level"), &SkillCatalog::Read(skill["SkillId"])});

    // The cast gives null for a skill of another type. The check on it also guards front() below,
    // which needs an element, and leaves no doubt about which template is meant.
    const auto* summoning = dynamic_cast<const SummoningSkill*>(&SkillCatalog::Read(node["SummonSkill"]));
    if (!summoning || summoning->SummonEntities.size() != 1)
        node["SummonSkill"].Fail("must summon one kind of fighter");
    kind.SummonSkill = summoning;
    kind.TemplateId = summoning->SummonEntities.front();
    return kind;
}

} // namespace

std::string Companion::GetId() const {
    return ItemCatalog::kCompanionPrefix + std::to_string(Id);
}

std::string Companion::GetSprite() const {
    return EntityTemplates::Instance().Get(TemplateId).GetSprite();
}

std::string Companion::GetIcon() const {
    return EntityTemplates::Instance().Get(TemplateId).GetHeadSprite();
}

std::string Companion::GetObtainedDescription(bool) const {
    return "You unlocked companion " + Name;
}

bool Companion::Obtain(bool) const {
    // False means that the companion was already owned.
    return Find<CompanionsData>()->AddCompanion(*this);
}

bool Companion::IsOwned() const {
    return Find<CompanionsData>()->IsOwned(GetId());
}

std::vector<TooltipData> Companion::GetTooltipData() const {
    // Wraps the kind in a CompanionData at its default level, so the tooltip shows the stats of
    // level 1.
    return CompanionData{this}.GetTooltipData();
}

CompanionCatalog::CompanionCatalog() {
    const ContentNode file = Content::Load("companions/companions.json");
    for (const ContentNode& node : file.Items()) {
        // Checked before the kind is added, or each one would be found as its own duplicate.
        if (Find(node.Get<int>("Id")))
            node["Id"].Fail("is used twice");
        m_Companions.push_back(ReadKind(node));
    }
    // Has to follow the loop, since the fields are read there.
    file.RejectUnreadFields();
}

const CompanionCatalog& CompanionCatalog::Instance() {
    return Content::Catalog<CompanionCatalog>();
}

const Companion* CompanionCatalog::Find(int id) const {
    // The list is filled only in the constructor, so the pointer stays good as long as the catalog
    // lives.
    const auto found = std::ranges::find(m_Companions, id, &Companion::Id);
    return found == m_Companions.end() ? nullptr : &*found;
}
