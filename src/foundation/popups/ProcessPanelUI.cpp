/*
 * Shows and hides a waiting panel, and switches its animations along with it. The moving parts sit
 * on an object of their own, so they can be switched off while this component stays active.
 */
#include "foundation/popups/ProcessPanelUI.h"

#include "foundation/effects/WidgetMotion.h"

namespace {

/// Up and to the right, a tenth of the pattern's width a second.
constexpr Vec2 kDrift{0.2f, -0.1f};

} // namespace

void ProcessPanelUI::OnCreate() {
    m_Motion = &Instantiate(
        "ProcessMotion",
        [this](SceneObject& motion) {
            motion.Add<RotateUI>(m_View, "processSpinner");
            // At the scroller's default speed of 0.5, the offset changes by 0.1 across and -0.05
            // down each second.
            motion.Add<TextureOffsetScroller>(m_View, "processPattern", kDrift);
        },
        &Object());
    SetMoving(false);
}

void ProcessPanelUI::Show(std::string_view text) {
    m_View.Set("text", text.empty() ? DefaultText : text);
    m_View.Show();
    SetMoving(true);
}

void ProcessPanelUI::Hide() {
    m_View.Set("text", DefaultText);
    m_View.Hide();
    SetMoving(false);
}

void ProcessPanelUI::SetMoving(bool moving) {
    if (m_Motion)
        m_Motion->SetActive(moving);
}
