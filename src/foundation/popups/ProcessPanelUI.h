#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "foundation/backkey/IBackKeyBlocker.h"

/// Blocks the screen while an answer from the backend is awaited.
class ProcessPanelUI : public Component, public IBackKeyBlocker {
public:
    static constexpr std::string_view DefaultText = "Processing...";

    void Show(std::string_view text = {});
    void Hide();
    bool IsActive() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return IsActive(); }

private:
    void OnCreate() override;
    /// The spinner turns and the hexagons behind drift only while it shows.
    void SetMoving(bool moving);

    ui::View m_View{"foundation/popups/ProcessPanel.qml", ui::Layer::Cover};
    Ref<SceneObject> m_Motion;
};
