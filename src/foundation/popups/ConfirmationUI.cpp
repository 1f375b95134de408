/*
 * Fills in a question and runs the caller's action on a yes, while a no only hides it.
 */
#include "foundation/popups/ConfirmationUI.h"

#include <fmt/format.h>

void ConfirmationUI::Open(std::string_view title, std::string_view desc, Callback<> positiveListener) {
    m_PositiveListener = std::move(positiveListener);
    // Clears the last question's details, so `SetGuildData` has to come after `Open`.
    m_View.Set({{"title", title}, {"text", desc}, {"details", ""}});
    ShowDialog();
}

void ConfirmationUI::SetGuildData(std::string_view name, std::string_view members, std::string_view exp) {
    m_View.Set("details", fmt::format("{}   ·   {}   ·   {}", name, members, exp));
}

void ConfirmationUI::OnCreate() {
    // Calls a copy, so that a listener which calls `Open` does not replace itself while it runs.
    m_PositiveButton.OnClicked.Subscribe(this, [this] { Callback<>{m_PositiveListener}(); });
    m_NegativeButton.OnClicked.Subscribe(this, &ConfirmationUI::Hide);
}
