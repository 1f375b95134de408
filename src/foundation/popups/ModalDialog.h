#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/BackPressMono.h"
#include "foundation/popups/IMenuCover.h"

/// The base of a component whose view holds a kit `Dialog`, which its close button hides. The back key is the menus'
/// and the battle's, and leaves a dialog to its own buttons; a dialog opened over a menu is that menu's, and closes
/// with it.
class ModalDialog : public Component, public IMenuCover {
public:
    void Hide() { m_View.Hide(); }
    bool IsShown() const { return m_View.IsVisible(); }
    bool CoversMenu() const override { return IsShown(); }

protected:
    explicit ModalDialog(std::string file);

    void ShowDialog();
    /// What the close button does.
    virtual void Close() { Hide(); }
    /// False for a dialog that stands by itself, whatever menu it was opened over.
    virtual bool ClosesWithMenu() const { return true; }

    ui::View m_View;

private:
    /// Ties it to the menu on top of the back key's stack, if any.
    void FollowMenu();

    ui::Button m_Close{m_View, "close"};
    Ref<BackPressMono> m_Menu;
};
