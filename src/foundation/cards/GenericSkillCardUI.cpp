/*
 * Turns a skill into the property set that a card view draws, and runs the standalone card widget.
 * SkillCardProps joins the skill's plain fields with the banners and figures that the helpers
 * build. The widget passes that set on whole and sends its info rows as a separate property, so
 * either can change without the other.
 */
#include "foundation/cards/GenericSkillCardUI.h"

#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "foundation/cards/ZoomedSkillCardUI.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hero/skills/SkillRarity.h"
#include "skills/ScriptableSkill.h"

namespace {

/// The main type and, unless it is neutral, the sub type.
std::vector<ui::Props> GetBanners(const ScriptableSkill& skill) {
    std::vector<SkillType> types{ScriptableSkill::ConvertMainType(skill.MainType)};
    if (skill.SubType != SkillSubType::Neutral)
        types.push_back(ScriptableSkill::ConvertSubType(skill.SubType));
    std::vector<ui::Props> banners;
    for (SkillType type : types)
        banners.push_back({{"name", EnumName(type)}, {"icon", SpriteAssetUtility::GetSkillIcon(type)}});
    return banners;
}

// Range and wait are always listed, area and crit only when not zero, so the result holds two to
// four entries.
std::vector<ui::Props> GetFigures(const ScriptableSkill& skill, const IEntity* caster) {
    std::vector<ui::Props> figures;
    const auto add = [&](const char* name, const std::string& sprite, const std::string& value) {
        figures.push_back({{"name", name}, {"sprite", sprite}, {"value", value}});
    };
    using SpriteAssetUtility::GetStatIconSprite;
    add("Range", GetStatIconSprite(AssetStatIcon::Range), Text::Number(skill.Range));
    if (skill.AoeRange != 0)
        add("Area", GetStatIconSprite(AssetStatIcon::AoERange), std::to_string(skill.AoeRange));
    add("Wait", "glyph/hourglass:ice", std::to_string(skill.Cooldown));
    if (skill.CritChance != 0) {
        // With a caster the skill words the crit itself; without one the fraction becomes a
        // percentage, 0.25 giving 25.
        add("Crit", GetStatIconSprite(AssetStatIcon::Critical),
            caster ? skill.GetCritDetails(*caster) : Text::BareDecimal(skill.CritChance * 100, 2) + "%");
    }
    return figures;
}

} // namespace

ui::Props SkillCardProps(const ScriptableSkill& skill, const IEntity* caster) {
    return {{"id", skill.ID},
            {"name", skill.Name},
            {"sprite", skill.Sprite},
            {"ramp", skill.GetRamp()},
            {"rarity", static_cast<int>(skill.Rarity)},
            {"rarityName", EnumName(skill.Rarity)},
            {"color", SkillRarity::GetColor(skill.Rarity)},
            {"cost", skill.APCost},
            {"banners", GetBanners(skill)},
            {"figures", GetFigures(skill, caster)},
            {"targets", skill.GetCastableTargetsText()},
            {"description", skill.GetDetailsText(caster)}};
}

GenericSkillCardUI::GenericSkillCardUI(ui::View& view, std::string name) : Widget(view, std::move(name)) {
    On("zoomed", this, [this] {
        // Null until the first SetData, when there is nothing to zoom. The caster is not passed
        // on, so the zoomed card shows the skill without a caster's numbers.
        if (m_Skill)
            Find<ZoomedSkillCardUI>()->Show(*m_Skill);
    });
    On("hidden", this, [this] { DestroyInfoItem(); });
}

void GenericSkillCardUI::SetData(const ScriptableSkill& skill, const IEntity* caster) {
    // Only the address is kept, so the skill must outlive this widget or be replaced by another
    // SetData.
    m_Skill = &skill;
    Set("card", SkillCardProps(skill, caster));
}

void GenericSkillCardUI::CreateInfoItem(const std::string& title, const std::string& content) {
    m_InfoItems.push_back({{"title", title}, {"content", content}});
    // The view gets the whole list each time, not just the new row.
    Set("infoItems", m_InfoItems);
}

void GenericSkillCardUI::DestroyInfoItem() {
    m_InfoItems.clear();
    Set("infoItems", m_InfoItems);
}
