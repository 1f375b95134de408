/*
 * Shows one skill on the large card. Show sets the skill and plays the turning clip, while Refresh
 * rebuilds the properties of the same skill without a clip, so it can run on every change of
 * balance or selection. Both rely on m_ShownSkill, which is null while the card is hidden.
 */
#include "hero/selection/SkillCardUI.h"

#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "foundation/cards/ZoomedSkillCardUI.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hero/skills/SkillBannersUI.h"
#include "hero/skills/SkillRarity.h"
#include "hero/skills/SkillShards.h"
#include "hero/skills/Skills.h"
#include "skills/ScriptableSkill.h"

SkillCardUI::SkillCardUI(ui::View& view, std::string name)
    : LongTapDetector(view, std::move(name)),
      m_SwitchClip(view, "card_switch"),
      m_PopClip(view, "card_pop"),
      m_PopOutClip(view, "card_pop_out") {
    OnLongTapped.Subscribe(this, [this] {
        // The skill is looked up at the time of the press, so the zoom follows whatever the card
        // shows by then.
        if (m_ShownSkill)
            Find<ZoomedSkillCardUI>()->Show(*m_ShownSkill);
    });
}

void SkillCardUI::Show(const ScriptableSkill* skill) {
    m_ShownSkill = skill;
    SetVisible(skill != nullptr);
    Refresh();
    // Plays on each call with a skill, even if that skill was already shown.
    if (skill)
        m_SwitchClip.Play();
}

void SkillCardUI::Refresh() {
    // Callers may refresh a hidden card; nothing is sent to it then.
    if (!m_ShownSkill)
        return;
    const ScriptableSkill& skill = *m_ShownSkill;
    // The price depends on the rarity alone. It is sent for unlocked skills too, next to "locked",
    // which tells the two cases apart.
    const int price = Find<SkillShards>()->GetShardsPrice(skill.Rarity);
    Set("skill", ui::Props{{"name", skill.Name},
                           {"sprite", skill.Sprite},
                           {"details", skill.GetDetailsText()},
                           {"rarity", static_cast<int>(skill.Rarity)},
                           {"rarityName", EnumName(skill.Rarity)},
                           {"rarityColor", SkillRarity::GetColor(skill.Rarity)},
                           {"mainType", SkillBannersUI::GetTypeIcon(ScriptableSkill::ConvertMainType(skill.MainType))},
                           {"subType", SkillBannersUI::GetTypeIcon(ScriptableSkill::ConvertSubType(skill.SubType))},
                           {"types", skill.GetSkillTypesText()},
                           {"targets", skill.GetCastableTargetsText()},
                           {"stats", GetStatLines(skill)},
                           {"selected", Find<Skills>()->IsSelected(skill.ID)},
                           {"locked", Find<Skills>()->IsLocked(skill.ID)},
                           {"price", std::to_string(price)},
                           {"affordable", Find<SkillShards>()->CurrentShards >= price}});
}

// Static and free of the card's state, so other views can list the same stats. The order of the
// calls is the order of the lines. AP and cooldown are listed even when they are 0.
std::vector<ui::Props> SkillCardUI::GetStatLines(const ScriptableSkill& skill) {
    using SpriteAssetUtility::GetStatIconSprite;
    std::vector<ui::Props> lines;
    const auto add = [&lines](std::string sprite, const char* name, std::string text) {
        lines.push_back({{"sprite", std::move(sprite)}, {"name", name}, {"text", std::move(text)}});
    };
    add(GetStatIconSprite(AssetStatIcon::AP), "AP", std::to_string(skill.APCost));
    add("glyph/hourglass:ice", "Cooldown", std::to_string(skill.Cooldown));
    if (skill.Range != 0)
        add(GetStatIconSprite(AssetStatIcon::Range), "Range", Text::Number(skill.Range));
    if (skill.AoeRange != 0)
        add(GetStatIconSprite(AssetStatIcon::AoERange), "Area", std::to_string(skill.AoeRange));
    // The chance is a fraction, so it is scaled before the sign is added: 0.25 gives 25 and reads
    // "25%".
    if (skill.CritChance != 0)
        add(GetStatIconSprite(AssetStatIcon::Critical), "Critical", Text::Number(skill.CritChance * 100) + "%");
    return lines;
}
