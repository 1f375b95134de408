#include "foundation/popups/ModalDialog.h"

#include "foundation/backkey/BackPressUIHandler.h"

ModalDialog::ModalDialog(std::string file) : m_View(std::move(file), ui::Layer::Popup) {
    m_Close.OnClicked.Subscribe(this, [this] { Close(); });
}

void ModalDialog::ShowDialog() {
    FollowMenu();
    m_View.Show();
}

// A dialog is a view of its own, not a part of the menu that opened it: left standing once the back key has closed that
// menu, its question or prompt would answer for a screen that is gone.
void ModalDialog::FollowMenu() {
    if (m_Menu)
        m_Menu->OnOpened.Unsubscribe(this);
    const Ref<BackPressUIHandler> handler = Find<BackPressUIHandler>();
    m_Menu = handler && ClosesWithMenu() ? handler->GetTopPanel() : nullptr;
    if (m_Menu)
        m_Menu->OnOpened.Subscribe(this, [this](bool open, BackPressMono&) {
            if (!open && IsShown())
                Close();
        });
}
