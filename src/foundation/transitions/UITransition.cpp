#include "foundation/transitions/UITransition.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "foundation/transitions/HexTransition.h"

namespace {

constexpr float kSlidePixelsPerSecond = 2000;
/// How far beyond the right edge a panel starts that slides in from it.
constexpr float kSlideInMargin = 300;
constexpr float kScalePerFrame = 0.06f;
constexpr float kSmallScale = 0.5f;

/// A panel that is gone, or hidden itself or with one of its parents, ends its transition where it stands.
bool IsActive(const Ref<ui::Widget>& panel) {
    return panel && panel->Get("visible").Bool();
}

} // namespace

void UITransition::OnEnable() {
    m_FadePanel.Hide();
    m_MovingPanels.clear();
    m_IsFading = false;
}

bool UITransition::Launch(ui::Widget& panel, UITransitionType type, int id) {
    if (std::ranges::count(m_MovingPanels, Ref(&panel)) > 0) {
        Log::Info("UITransition: already doing transition on object {}", panel.Name());
        return false;
    }
    Start(Move(&panel, type, id));
    return true;
}

bool UITransition::LaunchFade(bool fadeIn, int id, FadeType type, Callback<> then) {
    if (std::exchange(m_IsFading, true)) {
        Log::Info("UITransition: already doing transition on fade panel");
        return false;
    }
    // A cover of the other kind is taken away: left standing, it would hide the screen once this one uncovers it.
    const Ref<HexTransition> hexagons = Find<HexTransition>();
    if (hexagons && type == FadeType::Hexagons) {
        m_FadePanel.Hide();
        FadeWithHexagons(*hexagons, fadeIn, id, std::move(then));
    } else {
        if (hexagons)
            hexagons->HideCover();
        Start(Fade(fadeIn, id, std::move(then)));
    }
    return true;
}

bool UITransition::FadeThrough(TransitionID::FadeSteps steps, Callback<> change, Callback<> uncovered) {
    return LaunchFade(true, steps.Cover, FadeType::Basic, {this, [this, steps, change, uncovered] {
                                                               LaunchFade(false, steps.Uncover, FadeType::Basic,
                                                                          uncovered);
                                                               change();
                                                           }});
}

Routine UITransition::Move(Ref<ui::Widget> panel, UITransitionType type, int id) {
    m_MovingPanels.push_back(panel);
    if (type == UITransitionType::LeftToRight || type == UITransitionType::RightToLeft)
        co_await Slide(panel, type == UITransitionType::LeftToRight);
    else if (type == UITransitionType::ScaleUp || type == UITransitionType::ScaleDown)
        co_await Scale(panel, type == UITransitionType::ScaleUp);
    std::erase(m_MovingPanels, panel);
    OnTransitionFinished.Raise(id);
}

Routine UITransition::Slide(Ref<ui::Widget> panel, bool fromLeft) {
    const float goal = panel->Get("x").Float();
    // The start is where the panel's middle goes: on the screen's left edge, or past its right one.
    float x = (fromLeft ? 0 : Camera::ScreenSize().X + kSlideInMargin) - panel->Get("width").Float() / 2;
    panel->Set("x", x);
    while ((fromLeft ? x < goal : x > goal) && IsActive(panel)) {
        x = Math::MoveTowards(x, goal, kSlidePixelsPerSecond * Time::Delta());
        panel->Set("x", x);
        co_await NextFrame();
    }
}

Routine UITransition::Scale(Ref<ui::Widget> panel, bool up) {
    const float full = panel->Get("scale").Float();
    const float goal = up ? full : full * kSmallScale;
    // Fixed steps a frame, so the last one may pass the goal for a frame before the panel settles at full size.
    float scale = up ? goal * kSmallScale : full;
    panel->Set("scale", scale);
    const auto reached = [&] { return up ? scale >= goal : scale <= goal; };
    while (!reached() && IsActive(panel)) {
        scale += up ? kScalePerFrame : -kScalePerFrame;
        panel->Set("scale", scale);
        co_await NextFrame();
    }
    if (reached() && panel)
        panel->Set("scale", full);
}

Routine UITransition::Fade(bool fadeIn, int id, Callback<> then) {
    m_FadePanel.Show();
    co_await (fadeIn ? m_FadeIn : m_FadeOut).PlayToEnd();
    // Hidden before anyone is told: a handler may start the next fade, whose cover this would then hide.
    m_FadePanel.SetVisible(fadeIn);
    FinishFade(id, std::move(then));
}

void UITransition::FadeWithHexagons(HexTransition& hexagons, bool fadeIn, int id, Callback<> then) {
    hexagons.OnTransitionFinished.Subscribe(this, [this, hexagons = Ref(&hexagons), id, then](int) {
        hexagons->OnTransitionFinished.Unsubscribe(this);
        FinishFade(id, then);
    });
    hexagons.Launch(fadeIn, id);
}

void UITransition::FinishFade(int id, Callback<> then) {
    // Settled before anyone is told, since a handler may start the next fade.
    m_IsFading = false;
    OnTransitionFinished.Raise(id);
    then();
}
