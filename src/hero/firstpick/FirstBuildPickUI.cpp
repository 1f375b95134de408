/*
 * Runs the scene in which a new player picks a class, from opening to the closing fade. Opening
 * fills the class list and zooms out, a pick zooms in while its skill cards are shown, and a
 * confirmation stores a mark in the prefs before the view fades and hides. The picked name decides
 * what is accepted: while it is empty a class can be picked, and cancelling empties it again. The
 * steps run as routines that share one zoom velocity, so each new step stops the running ones
 * first.
 */
#include "hero/firstpick/FirstBuildPickUI.h"

#include "engine/core/Math.h"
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
constexpr const char* DefaultBuildName = "Warrior";
constexpr float kZoomFactor = 1.15f;
constexpr float kZoomSmoothing = 0.4f;
// Smoothing only creeps up on its target, so a zoom counts as finished within this distance of it.
constexpr float kZoomSettled = 0.001f;

/// Any name but the first three's stands with the last of the four.
int FindBuild(const std::string& name) {
    const auto& builds = StartingSkills::Instance().DefaultClassBuilds;
    const auto found = std::ranges::find(builds, name, &DefaultClassBuild::Name);
    return static_cast<int>(found != builds.end() ? found - builds.begin() : builds.size() - 1);
}

} // namespace

void FirstBuildPickUI::OnCreate() {
    m_Classes.On("picked", this,
                 [this](int index) { PickBuild(StartingSkills::Instance().DefaultClassBuilds.at(index).Name); });
    m_CancelButton.OnClicked.Subscribe(this, &FirstBuildPickUI::CancelSelectionClick);
    m_SelectButton.OnClicked.Subscribe(this, &FirstBuildPickUI::ConfirmSelectionClick);
    if (IsAllowedForFirstPick())
        ForceOpenFirstPickPanel();
}

// Asks about skills, not about the stored mark, so a player without skills gets the panel at
// creation even after an earlier confirmation.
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

// The rows keep the order of DefaultClassBuilds, because the view's "picked" event and property
// both use an index into that list.
void FirstBuildPickUI::ForceOpenFirstPickPanel() {
    std::vector<ui::Props> rows;
    for (const DefaultClassBuild& build : StartingSkills::Instance().DefaultClassBuilds)
        rows.push_back({{"name", build.Name}, {"motto", build.Motto}, {"sprite", build.Sprite}, {"ramp", build.Color}});
    m_Classes.SetRows(rows);
    GameAudio::PlaySound("panel-open");
    m_View.Show();
    OpenPickScene();
}

void FirstBuildPickUI::OpenPickScene() {
    StopAllRoutines();
    Start(Zoom(kZoomSmoothing, kZoomFactor, 1));
}

void FirstBuildPickUI::PickBuild(const std::string& name) {
    if (m_HasConfirmed || !m_PickedBuildName.empty())
        return;
    m_PickedBuildName = name;
    StopAllRoutines();
    Start(ShowInfo());
}

Routine FirstBuildPickUI::ShowInfo() {
    SetButtonsInteractable(false);
    SetPickedBuild();
    Flourish();
    std::vector<ui::Props> cards;
    // FindBuild answers an unknown name with the last build; this check keeps that build's skills
    // from being listed under a name that is not its own.
    if (m_PickedBuild->Name == m_PickedBuildName) {
        for (const ScriptableSkill* skill : m_PickedBuild->Skills)
            cards.push_back(SkillCardProps(*skill));
    }
    m_Cards.SetRows(cards);
    m_View.Set("infoTitle", "Starting skills [" + m_PickedBuildName + "]");
    // The buttons stay off until the zoom has settled.
    co_await Zoom(kZoomSmoothing, 1, kZoomFactor);
    SetButtonsInteractable(true);
}

// Once confirmed, going back would stop the closing fade and leave the player on a pick scene that takes no pick and
// never closes: a plainly wrong screen.
void FirstBuildPickUI::CancelSelectionClick() {
    if (m_HasConfirmed)
        return;
    m_PickedBuildName.clear();
    m_View.Set("picked", -1);
    OpenPickScene();
}

void FirstBuildPickUI::ConfirmSelectionClick() {
    if (m_PickedBuildName.empty())
        m_PickedBuildName = DefaultBuildName;
    // Needed before the closing routine starts, since its Flourish reads the picked build, which
    // is still null if no class was chosen.
    SetPickedBuild();
    m_HasConfirmed = true;
    GameAudio::PlaySound("confirm");
    CustomAnalytics::TriggerFirstBuildSelected(m_PickedBuildName);
    Prefs::SetInt(BuildSetKey, 1);
    StopAllRoutines();
    Start(ConfirmSelection());
}

Routine FirstBuildPickUI::ConfirmSelection() {
    m_View.Set("confirmed", true);
    // Started rather than awaited, so it runs beside the waits below: the flourish comes after 0.1
    // seconds, the fade and the hiding after about 1.1.
    Start(Zoom(kZoomSmoothing, kZoomFactor, 1));
    co_await Seconds(0.1f);
    Flourish();
    co_await Seconds(1);
    Find<UITransition>()->LaunchFade(false, TransitionID::FirstPickFadeOut);
    m_View.Hide();
}

void FirstBuildPickUI::SetPickedBuild() {
    const int index = FindBuild(m_PickedBuildName);
    m_PickedBuild = &StartingSkills::Instance().DefaultClassBuilds.at(index);
    m_View.Set("picked", index);
}

void FirstBuildPickUI::Flourish() {
    GameAudio::PlaySound(m_PickedBuild->Sound);
    m_View.Call("flourish");
}

void FirstBuildPickUI::SetButtonsInteractable(bool interactable) {
    m_SelectButton.SetInteractable(interactable);
    m_CancelButton.SetInteractable(interactable);
}

Routine FirstBuildPickUI::Zoom(float smooth, float from, float to) {
    float zoom = from;
    // SmoothDamp carries its speed from frame to frame in this member, so what an earlier zoom
    // left there must be dropped.
    m_ZoomVelocity = 0;
    m_View.Set("zoom", zoom);
    while (std::abs(zoom - to) > kZoomSettled) {
        co_await NextFrame();
        zoom = Math::SmoothDamp(zoom, to, m_ZoomVelocity, smooth);
        m_View.Set("zoom", zoom);
    }
    m_View.Set("zoom", to);
}
