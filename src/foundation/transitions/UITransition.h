#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/transitions/TransitionID.h"

enum class UITransitionType { Fade, Animation, LeftToRight, RightToLeft, ScaleUp, ScaleDown };
enum class FadeType { Basic, Hexagons };

/// Moves panels into place, and covers and uncovers the screen. Each transition ends by reporting its caller's id.
class UITransition : public Component, public IBackKeyBlocker {
public:
    Event<int> OnTransitionFinished;

    /// Slides or scales `panel`; a scaled one ends at its full size. One that is hidden, or whose view or parent is,
    /// stops where it stands and reports. False while that panel is already moving.
    bool Launch(ui::Widget& panel, UITransitionType type, int id);
    /// Covers (`fadeIn`) or uncovers the screen. False while another fade runs. `then` is for a caller that would
    /// only wait for its own id.
    bool LaunchFade(bool fadeIn, int id, FadeType type = FadeType::Basic, Callback<> then = {});
    /// Covers the screen with `steps.Cover`; on it uncovers the screen with `steps.Uncover` and lets `change` open or
    /// close a menu; `uncovered` follows once the screen is clear. False while a fade runs.
    bool FadeThrough(TransitionID::FadeSteps steps, Callback<> change, Callback<> uncovered = {});
    /// Opens a menu the common way: covers with 98, then uncovers with 99 as `show` shows it.
    bool FadeOpen(Callback<> show) { return FadeThrough(TransitionID::GenericOpen, std::move(show)); }
    /// Closes one: covers with 96, then uncovers with 95 as `hide` hides it; `closed` once the screen is clear.
    bool FadeClose(Callback<> hide, Callback<> closed = {}) {
        return FadeThrough(TransitionID::GenericClose, std::move(hide), std::move(closed));
    }

    bool IsRunning() const { return m_IsFading || !m_MovingPanels.empty(); }
    bool IsFading() const { return m_IsFading; }
    bool BlocksBackKey() const override { return IsRunning(); }

private:
    /// A way of hiding the screen, with the clips that draw it and take it away.
    struct Cover {
        Cover(std::string file, std::string clipIn, std::string clipOut, ui::Making making = ui::Making::WhenNeeded);

        ui::View View;
        ui::Clip In;
        ui::Clip Out;
    };

    Routine Move(Ref<ui::Widget> panel, UITransitionType type, int id);
    Routine Slide(Ref<ui::Widget> panel, bool fromLeft);
    Routine Scale(Ref<ui::Widget> panel, bool up);
    Routine Fade(bool fadeIn, int id, FadeType type, Callback<> then);

    Cover m_FadePanel{"foundation/transitions/FadeCover.qml", "menu_fade_in", "menu_fade_out"};
    // Made with the scene: a match opens with it, and the menu launches one behind it.
    Cover m_HexPanel{"foundation/transitions/HexCover.qml", "transition_split_in", "transition_split_out",
                     ui::Making::WithScene};
    std::vector<Ref<ui::Widget>> m_MovingPanels;
    bool m_IsFading = false;
};
