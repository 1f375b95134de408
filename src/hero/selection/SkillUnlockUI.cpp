/*
 * Plays a splash with the skill's picture and rarity colour, stopping the component's running
 * routines first.
 */
#include "hero/selection/SkillUnlockUI.h"

#include "hero/skills/SkillRarity.h"
#include "skills/ScriptableSkill.h"

void SkillUnlockUI::Show(const ScriptableSkill& skill) {
    StopAllRoutines();
    Start(m_Splash.Play({{"sprite", skill.Sprite}, {"color", SkillRarity::GetColor(skill.Rarity)}}));
}
