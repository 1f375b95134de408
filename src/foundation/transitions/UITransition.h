#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/transitions/TransitionID.h"

class HexTransition;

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
    /// only wait for its own id. Hexagons are drawn by the scene's `HexTransition`; without one, the fade is the basic.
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
    /// Starts uncovered and forgets what ran before: the routines of those transitions ended as it was switched off.
    void OnEnable() override;
    Routine Move(Ref<ui::Widget> panel, UITransitionType type, int id);
    Routine Slide(Ref<ui::Widget> panel, bool fromLeft);
    Routine Scale(Ref<ui::Widget> panel, bool up);
    Routine Fade(bool fadeIn, int id, Callback<> then);
    void FadeWithHexagons(HexTransition& hexagons, bool fadeIn, int id, Callback<> then);
    void FinishFade(int id, Callback<> then);

    ui::View m_FadePanel{"foundation/transitions/FadeCover.qml", ui::Layer::Cover};
    ui::Clip m_FadeIn{m_FadePanel, "menu_fade_in"};
    ui::Clip m_FadeOut{m_FadePanel, "menu_fade_out"};
    std::vector<Ref<ui::Widget>> m_MovingPanels;
    bool m_IsFading = false;
};
