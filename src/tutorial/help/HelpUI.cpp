/*
 * Replaces the lines before opening, so no earlier menu's help shows.
 */
#include "tutorial/help/HelpUI.h"

void HelpUI::Show(const std::vector<std::string>& lines) {
    m_View.Set("lines", lines);
    ShowDialog();
}
