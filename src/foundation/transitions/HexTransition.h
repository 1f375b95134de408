#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The screen cover of hexagons, which the transitions use for a fade of that kind when the scene has one.
class HexTransition : public Component {
public:
    Event<int> OnTransitionFinished;

    /// Covers (`fadeIn`) or uncovers the screen. A cover still moving is stopped first, and its id never reported.
    void Launch(bool fadeIn, int id);
    bool IsLaunching() const { return m_IsLaunching; }
    /// Takes a cover that stands away at once.
    void HideCover() { m_Container.Hide(); }

private:
    void OnCreate() override;
    Routine Play(bool fadeIn, int id);

    // Made with the scene: a match opens with it, and the menu launches one behind it.
    ui::View m_Container{"foundation/transitions/HexCover.qml", ui::Layer::Cover, ui::Making::WithScene};
    ui::Clip m_SplitIn{m_Container, "transition_split_in"};
    ui::Clip m_SplitOut{m_Container, "transition_split_out"};
    RoutineHandle m_Running;
    bool m_IsLaunching = false;
};
