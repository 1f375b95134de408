#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "foundation/backkey/IBackKeyBlocker.h"

/// Blocks the screen while an answer from the backend is awaited.
class ProcessPanelUI : public Component, public IBackKeyBlocker {
public:
    static constexpr std::string_view DefaultText = "Processing...";

    void Show(std::string_view text = {}) {
        m_View.Set("text", text.empty() ? DefaultText : text);
        m_View.Show();
    }

    void Hide() {
        m_View.Set("text", DefaultText);
        m_View.Hide();
    }
    bool IsActive() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return IsActive(); }

private:
    ui::View m_View{"foundation/popups/ProcessPanel.qml", ui::Layer::Cover};
};
