/*
 * Animates a gain of experience on a level bar. `Fill` counts up within one level and, on reaching
 * the next threshold, starts itself again for the level above with the same goal. Experience
 * values are totals over all levels; `Show` subtracts the level's own threshold to place them on
 * the bar.
 */
#include "hud/finish/ExperienceSliderUI.h"

#include "contract/ExperienceCurve.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "foundation/audio/GameAudio.h"

#include <fmt/format.h>

namespace {

constexpr float kExperiencePerSecond = 80;
constexpr float kLeadInSeconds = 0.5f;

} // namespace

ExperienceSliderUI::ExperienceSliderUI(Component& owner, ui::View& view)
    : m_Owner(owner), m_Root(view, "experienceGain"), m_LevelSlider(view, "experience"), m_LevelUp(view, "levelUp") {}

void ExperienceSliderUI::Clear() {
    m_Root.Set({{"level", ""}, {"gained", ""}});
    m_LevelSlider.SetText("");
}

Routine ExperienceSliderUI::Launch(LevelData levelData) {
    Clear();
    co_await Seconds(kLeadInSeconds);
    co_await PlayGain(levelData);
}

Routine ExperienceSliderUI::PlayGain(LevelData levelData) {
    if (levelData.ExperienceGained > 0)
        GameAudio::PlaySound("experience");
    m_Root.Set("gained", fmt::format("+{} XP", levelData.ExperienceGained));
    co_await Fill(levelData.CurrentExperience, levelData.CurrentExperience + levelData.ExperienceGained,
                  levelData.CurrentLevel);
}

Routine ExperienceSliderUI::Fill(int currentExp, int goalExp, int level) {
    Show(currentExp, level);
    if (ExperienceCurve::IsMaxLevel(currentExp))
        co_return;
    const int next = ExperienceCurve::GetExperienceToLevel(level + 1);
    // From 250 with a goal of 420 and the next level at 300, this run stops at 300 and the next
    // one carries on from 300 to 420.
    const int last = std::min(goalExp, next);
    const double startTime = Time::Now();
    for (int shown = currentExp; shown < last;) {
        co_await NextFrame();
        // Counted from the start time, not added up per frame, because the cast drops fractions
        // that would be lost again each frame.
        shown = std::min(last, currentExp + static_cast<int>((Time::Now() - startTime) * kExperiencePerSecond));
        Show(shown, level);
    }
    // A goal exactly on the threshold still counts as a new level; the run that follows then has
    // nothing left to count.
    if (last < next)
        co_return;
    GameAudio::PlaySound("level-up");
    m_LevelUp.Play();
    m_Owner.Start(Fill(next, goalExp, level + 1));
}

void ExperienceSliderUI::Show(int experience, int level) {
    const int first = ExperienceCurve::GetExperienceToLevel(level);
    const int next = ExperienceCurve::GetExperienceToLevel(level + 1);
    const bool isMaxLevel = ExperienceCurve::IsMaxLevel(experience);
    m_Root.Set("level", std::to_string(level));
    // At the top level the value is set to the full span, so the bar stands full whatever the
    // experience.
    m_LevelSlider.SetValue((isMaxLevel ? next : experience) - first, next - first);
    m_LevelSlider.SetText(isMaxLevel ? "MAX LEVEL" : fmt::format("{}/{}", experience, next));
}
