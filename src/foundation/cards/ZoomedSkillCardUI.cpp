/*
 * Fills the card, shows the view and plays the zoom sound; both Show methods end in Open, which
 * alone does this work.
 */
#include "foundation/cards/ZoomedSkillCardUI.h"

#include "foundation/audio/GameAudio.h"

void ZoomedSkillCardUI::OnCreate() {
    m_View.On("closed", this, &ZoomedSkillCardUI::HideClick);
}

void ZoomedSkillCardUI::Show(const ScriptableSkill& skill) {
    Open(skill, nullptr);
}

void ZoomedSkillCardUI::Show(const ScriptableSkill& skill, const IEntity* caster) {
    // A null caster must not reach Open, where it would mean a card without caster numbers.
    if (caster)
        Open(skill, caster);
}

void ZoomedSkillCardUI::Open(const ScriptableSkill& skill, const IEntity* caster) {
    m_Card.SetData(skill, caster);
    m_View.Show();
    GameAudio::PlaySound("card-zoom", false);
}

void ZoomedSkillCardUI::CreateInfoItem(const std::string& title, const std::string& content) {
    m_Card.CreateInfoItem(title, content);
}

void ZoomedSkillCardUI::HideClick() {
    m_View.Hide();
}
