#pragma once

#include "contract/social/PrivateMail.h"
#include "foundation/popups/ModalDialog.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

/// The letters that waited at login. They are shown once: opening them deletes them from the backend.
class PrivateMails : public ModalDialog {
public:
    PrivateMails() : ModalDialog("social/mail/PrivateMails.qml") {}

private:
    void OnStart() override;
    void Close() override;
    void OpenMailPopup();
    void ShowMail(int index);
    void DeleteMailsBackend();

    MenuEntry m_Entry{MenuDocks::Mail, "Mail", "glyph/envelope:snow"};
    ui::List m_Rows{m_View, "mails"};
    ui::Clip m_OpenLetter{m_View, "mail_item_open"};
    std::vector<PrivateMail> m_ActiveMails;
};
