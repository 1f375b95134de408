#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"

/// The base of a component whose view holds a kit `Dialog`. Its close button and the back key hide it, and the menu
/// behind it hears nothing of that key.
class ModalDialog : public Component, public IBackKeyBlocker {
public:
    void Hide() { m_View.Hide(); }
    bool IsShown() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return IsShown(); }

protected:
    explicit ModalDialog(std::string file);

    void ShowDialog();
    /// What the close button and the back key do.
    virtual void Close() { Hide(); }
    /// False while it plays something out.
    virtual bool CanClose() const { return true; }
    /// False for a dialog that only its close button closes; the back key still reaches nothing behind it.
    virtual bool ClosesOnBack() const { return true; }

    ui::View m_View;

private:
    void OnBack();

    ui::Button m_Close{m_View, "close"};
    int64_t m_ShownInFrame = 0;
};
