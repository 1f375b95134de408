#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"

/// The toasts: a line about a refusal or a piece of news that goes away by itself, or on a tap. Texts are mark-up.
class TimedPopupUI : public Component, public IBackKeyBlocker {
public:
    void LaunchError(std::string_view text) { LaunchError(kErrorSeconds, text); }
    void LaunchError(float duration, std::string_view text);
    void LaunchInfo(std::string_view text, std::string_view sound = {});
    void SkipPopupClick();

    bool IsRunning() const { return m_Error.View.IsVisible() || m_Info.View.IsVisible(); }
    bool BlocksBackKey() const override { return IsRunning(); }
    /// The text of the toast that is up, or was last.
    const std::string& LastText() const { return m_Text; }

private:
    static constexpr float kErrorSeconds = 2;
    static constexpr float kInfoSeconds = 2.5f;

    /// One of the two toasts, each with its own panel.
    struct Toast {
        explicit Toast(bool isError);

        ui::View View{"foundation/popups/Toast.qml", ui::Layer::Alert};
        ui::Button Panel{View, "toast"};
        ui::Clip Appear{View, "appear"};
    };

    void OnCreate() override;
    Routine ShowFor(bool isError, float duration, std::string text);

    Toast m_Error{true};
    Toast m_Info{false};
    std::string m_Text;
};
