#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

#include <string>

/// A view that shows itself with its sound, plays its animation to the end and hides again.
class Splash {
public:
    Splash(std::string file, std::string clip, std::string sound);

    /// One showing with these properties; its owner starts it, after stopping one still running. `lingers` keeps it
    /// up for one more frame after the animation.
    Routine Play(ui::Props properties, bool lingers = false);

private:
    ui::View m_View;
    ui::Clip m_Animation;
    std::string m_Sound;
};
