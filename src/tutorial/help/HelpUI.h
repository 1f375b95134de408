#pragma once

#include "foundation/popups/ModalDialog.h"

/// The help panel that every menu fills with its own lines of mark-up.
class HelpUI : public ModalDialog {
public:
    HelpUI() : ModalDialog("tutorial/help/HelpUI.qml") {}

    void Show(const std::vector<std::string>& lines);
};
