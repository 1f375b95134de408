#pragma once

#include "engine/ui/Widgets.h"
#include "liveops/levels/LevelData.h"

class Component;

/// The bar that fills with a gain of experience, level after level. Its view holds an `ExperienceSliderUI`.
class ExperienceSliderUI {
public:
    ExperienceSliderUI(Component& owner, ui::View& view);

    /// As it stands before the gain.
    void Show(const LevelData& levelData) { Show(levelData.CurrentExperience, levelData.CurrentLevel); }
    /// Empties the texts, waits half a second, then plays the gain.
    Routine Launch(LevelData levelData);
    /// Ends with the gain, or at the first new level while the bar runs on.
    Routine PlayGain(LevelData levelData);
    /// The level, the experience and the gain read nothing.
    void Clear();

private:
    void Show(int experience, int level);
    Routine Fill(int currentExp, int goalExp, int level);

    Component& m_Owner;
    ui::Widget m_Root;
    ui::Bar m_LevelSlider;
    ui::Clip m_LevelUp;
};
