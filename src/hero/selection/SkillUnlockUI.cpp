#include "hero/selection/SkillUnlockUI.h"

#include "foundation/audio/GameAudio.h"
#include "hero/skills/SkillRarity.h"
#include "skills/ScriptableSkill.h"

void SkillUnlockUI::Show(const ScriptableSkill& skill) {
    m_MainPanel.Set({{"sprite", skill.Sprite}, {"color", SkillRarity::GetColor(skill.Rarity)}});
    StopAllRoutines();
    Start(Play());
}

Routine SkillUnlockUI::Play() {
    m_MainPanel.Show();
    GameAudio::PlaySound("unlock");
    co_await m_Animation.PlayToEnd();
    m_MainPanel.Hide();
}
