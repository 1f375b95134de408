#include "hero/firstpick/FirstBuildPickUI.h"

#include "engine/platform/Prefs.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/cards/GenericSkillCardUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hero/skills/Skills.h"
#include "hero/skills/StartingSkills.h"
#include "session/services/CustomAnalytics.h"

namespace {

constexpr const char* BuildSetKey = "bset";

} // namespace

void FirstBuildPickUI::OnCreate() {
    m_Classes.On("picked", this, &FirstBuildPickUI::PickBuild);
    m_CancelButton.OnClicked.Subscribe(this, &FirstBuildPickUI::CancelSelectionClick);
    m_SelectButton.OnClicked.Subscribe(this, [this] {
        if (m_PickedBuild && !m_HasConfirmed)
            Start(ConfirmSelection());
    });
    if (IsAllowedForFirstPick())
        ForceOpenFirstPickPanel();
}

bool FirstBuildPickUI::IsAllowedForFirstPick() const {
    return Find<Skills>()->GetUnlockedSkills().empty();
}

bool FirstBuildPickUI::TryOpenFirstPickPanel() {
    if (IsPickDone())
        return false;
    ForceOpenFirstPickPanel();
    return true;
}

bool FirstBuildPickUI::IsPickDone() {
    return Prefs::Has(BuildSetKey);
}

void FirstBuildPickUI::ForceOpenFirstPickPanel() {
    std::vector<ui::Props> rows;
    for (const DefaultClassBuild& build : StartingSkills::Instance().DefaultClassBuilds)
        rows.push_back({{"name", build.Name}, {"motto", build.Motto}, {"sprite", build.Sprite}, {"ramp", build.Color}});
    m_Classes.SetRows(rows);
    GameAudio::PlaySound("panel-open");
    m_View.Show();
}

void FirstBuildPickUI::PickBuild(int index) {
    if (m_PickedBuild)
        return;
    m_PickedBuild = &StartingSkills::Instance().DefaultClassBuilds.at(index);
    std::vector<ui::Props> cards;
    for (const ScriptableSkill* skill : m_PickedBuild->Skills)
        cards.push_back(SkillCardProps(*skill));
    m_Cards.SetRows(cards);
    m_View.Set({{"picked", index}, {"infoTitle", "Starting skills [" + m_PickedBuild->Name + "]"}});
    Flourish();
}

void FirstBuildPickUI::CancelSelectionClick() {
    if (m_HasConfirmed)
        return;
    m_PickedBuild = nullptr;
    m_View.Set("picked", -1);
}

Routine FirstBuildPickUI::ConfirmSelection() {
    m_HasConfirmed = true;
    GameAudio::PlaySound("confirm");
    CustomAnalytics::TriggerFirstBuildSelected(m_PickedBuild->Name);
    Prefs::SetInt(BuildSetKey, 1);
    m_View.Set("confirmed", true);
    co_await Seconds(0.1f);
    Flourish();
    co_await Seconds(1);
    Find<UITransition>()->LaunchFade(false, TransitionID::FirstPickFadeOut);
    m_View.Hide();
}

void FirstBuildPickUI::Flourish() {
    GameAudio::PlaySound(m_PickedBuild->Sound);
    m_View.Call("flourish");
}
