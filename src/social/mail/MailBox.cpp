/*
 * Keeps the local letters and the panel that lists them. `OnCreate` gathers the letters and gives
 * each its first-seen date, from which the expiry is counted. The read mark and that date live in
 * the preferences under keys made from the letter's id, so they outlast the objects.
 */
#include "social/mail/MailBox.h"

#include "engine/platform/Prefs.h"
#include "foundation/time/DateTimeUtility.h"

#include <algorithm>
#include <utility>

using namespace std::chrono;

namespace {

constexpr const char* kReadKey = "mlE_Me_read_";
constexpr const char* kInitDateKey = "mlE_Me_da_";

} // namespace

Mail::Mail(int id, std::string title, std::string content)
    : m_Id(id), m_Title(std::move(title)), m_Content(std::move(content)) {}

std::string Mail::GetReadKey() const {
    // Letter 7 is stored under "mlE_Me_read_7". Two letters with the same id would share their
    // read mark and date, so ids must differ across title and player letters.
    return kReadKey + std::to_string(m_Id);
}

std::string Mail::GetInitializedKey() const {
    return kInitDateKey + std::to_string(m_Id);
}

bool Mail::IsRead() const {
    return Prefs::GetInt(GetReadKey()) == 1;
}

void Mail::SetRead(bool read) {
    Prefs::SetInt(GetReadKey(), read ? 1 : 0);
}

void Mail::SetInitDate() {
    // Saved only the first time; writing it at each start would begin the letter's age anew.
    if (!DateTimeUtility::IsDateTimeSaved(GetInitializedKey()))
        DateTimeUtility::SaveDateTimePrefs(GetInitializedKey(), Time::UtcNow());
    m_InitDate = DateTimeUtility::LoadDateTimePrefs(GetInitializedKey(), true);
}

int Mail::GetDaysToExpiration(int daysKeep) const {
    // Only full days count as passed: with 14 days to keep, a letter 13.5 days old has 1 day left.
    return daysKeep - static_cast<int>(duration_cast<days>(Time::UtcNow() - m_InitDate).count());
}

bool Mail::HasExpired(int daysToExpire) const {
    // Compares with fractions of a day: at a limit of 14, a letter 14.5 days old has expired,
    // while one of exactly 14 days hasn't.
    return duration<double, days::period>(Time::UtcNow() - m_InitDate).count() > daysToExpire;
}

void MailBox::OnCreate() {
    m_ActiveMails = LoadTitleMails();
    std::ranges::move(LoadPlayerMails(), std::back_inserter(m_ActiveMails));
    for (Mail& mail : m_ActiveMails)
        mail.SetInitDate();
}

int MailBox::CountUnread(const std::vector<Mail>& mails) {
    return static_cast<int>(std::ranges::count_if(mails, [](const Mail& mail) { return !mail.IsRead(); }));
}

void MailBox::RemoveExpired(std::vector<Mail>& mails) {
    if (mails.size() == 1 && mails.front().HasExpired(DeleteAfterDays))
        mails.clear();
}

int MailBox::GetUnreadMessagesAmount() const {
    return CountUnread(m_ActiveMails);
}

void MailBox::RemoveExpiredMails() {
    RemoveExpired(m_ActiveMails);
}

void MailBox::Open(bool open) {
    if (!open)
        return Hide();
    ShowDialog();
    // True from the second opening on, which keeps the handler from being subscribed twice.
    if (std::exchange(m_HasRows, true))
        return;
    m_MailContainer.On("chosen", this, &MailBox::OpenMailClick);
    std::vector<ui::Props> rows;
    for (const Mail& mail : m_ActiveMails)
        rows.push_back({{"title", mail.GetTitle()}, {"sprite", MailUIHelper::GetLetterSprite(mail.IsRead())}});
    m_MailContainer.SetRows(rows);
}

void MailBox::OpenMailClick(int index) {
    // Rows were made in the order of the letters, so the row's index picks the letter; `at` throws
    // if it is out of range.
    Mail& mail = m_ActiveMails.at(index);
    mail.SetRead(true);
    m_MailTitle.SetText(mail.GetTitle());
    m_MailContent.SetText(mail.GetContent());
}
