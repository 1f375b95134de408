/*
 * Shows the letters found in the login data and deletes them from the backend once they are
 * opened. `OnStart` parses the records and decides whether the menu entry appears; a tap on it
 * leads to `OpenMailPopup`, which shows the first letter, sends the deletion and hides the entry.
 * A flag kept for the run stops the entry from returning with the next main menu.
 */
#include "social/mail/PrivateMails.h"

#include "contract/JsonText.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

/// The login payload goes on listing the deleted letters, and each main menu reads it anew.
struct MailsOfThisRun {
    // Kept in the app's state, not in the dialog, so that a newly made dialog still finds it set.
    bool AreRead = false;
};

TextMap GetMailRecords() {
    // A copy, so the filtering below leaves the login data whole.
    TextMap records = Find<BackendAuthentication>()->Info().UserData;
    std::erase_if(records, [](const auto& record) { return !PrivateMail::IsMailKey(record.first); });
    return records;
}

/// Empty for a letter without a reward.
std::string GetRewardIcon(const PrivateMail& mail) {
    const auto type = static_cast<CurrencyType>(mail.currencyType);
    // The letter carries its currency as a plain number; values other than these two get no icon.
    return type == CurrencyType::Soft || type == CurrencyType::Hard ? CurrencyUIHelper::GetCurrencyIcon(type) : "";
}

} // namespace

void PrivateMails::OnStart() {
    for (const auto& [key, text] : GetMailRecords()) {
        // A record that can't be parsed is passed over, and the others are still listed.
        if (const auto mail = ParseRecord<PrivateMail>(text))
            m_ActiveMails.push_back(*mail);
    }
    m_Rows.On("chosen", this, &PrivateMails::ShowMail);
    m_Entry.OnClicked.Subscribe(this, &PrivateMails::OpenMailPopup);
    m_Entry.SetCount(static_cast<int>(m_ActiveMails.size()));
    // Hiding the entry when there are no letters also protects `OpenMailPopup`, whose
    // `ShowMail(0)` would throw on an empty list.
    m_Entry.SetVisible(!m_ActiveMails.empty() && !AppState<MailsOfThisRun>().AreRead);
}

void PrivateMails::OpenMailPopup() {
    Log::Info("[PrivateMails] Open {} mails", m_ActiveMails.size());
    ShowDialog();
    ShowMail(0);
    DeleteMailsBackend();
    m_Entry.Hide();
    AppState<MailsOfThisRun>().AreRead = true;
}

void PrivateMails::Close() {
    Hide();
    Log::Info("[PrivateMails] Open {} mails", m_ActiveMails.size());
}

void PrivateMails::DeleteMailsBackend() {
    BackendAPI::DataChanges deletions;
    // An entry without a value asks for the key's removal. The keys are read from the login data
    // again, as the parsed letters don't keep them.
    for (const auto& [key, text] : GetMailRecords())
        deletions[key] = std::nullopt;
    // Sent once, as the failure goes unheeded: the letters are then shown again at the next start.
    Find<BackendAPI>()->CloudUpdatePlayerDataMany(
        deletions, {this, [] { Log::Info("[PrivateMails] OnMailsDeletedSuccess"); }}, {this, [] {}}, false);
}

void PrivateMails::ShowMail(int index) {
    const PrivateMail& shown = m_ActiveMails.at(index);
    std::vector<ui::Props> rows;
    // Compares addresses, so of two letters with equal titles only the chosen one is marked. Both
    // sides must stay references into `m_ActiveMails` for this to work.
    for (const PrivateMail& mail : m_ActiveMails)
        rows.push_back({{"title", mail.title}, {"marked", &mail == &shown}});
    // All rows are set anew on each choice, since the mark moves from one to another.
    m_Rows.SetRows(rows);
    m_View.Set("letter", ui::Props{{"title", shown.title},
                                   {"content", shown.content},
                                   {"icon", GetRewardIcon(shown)},
                                   {"amount", shown.rewardAmount}});
    m_OpenLetter.Play();
}
