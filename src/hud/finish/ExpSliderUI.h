#pragma once

#include "engine/ui/Widgets.h"
#include "liveops/levels/LevelData.h"

class Component;

/// The bar that fills with a gain of experience, level after level. Its view holds an `ExpSliderUI`.
class ExpSliderUI {
public:
    ExpSliderUI(Component& owner, ui::View& view);

    /// As it stands before the gain.
    void Show(const LevelData& levelData) { Show(levelData.CurrentExperience, levelData.CurrentLevel); }
    /// Ends with the gain, or at the first new level while the bar runs on.
    Routine Launch(LevelData levelData);

private:
    void Show(int experience, int level);
    Routine Fill(int currentExp, int goalExp, int level);

    Component& m_Owner;
    ui::Widget m_Root;
    ui::Bar m_LevelSlider;
    ui::Clip m_LevelUp;
};
