#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// A letter of the local mailbox. Whether it has been read, and when it was first seen, are kept in the preferences.
class Mail {
public:
    Mail(int id, std::string title, std::string content);

    bool IsRead() const;
    void SetRead(bool read);
    std::string GetReadKey() const;
    std::string GetInitializedKey() const;
    /// The first-seen date as stored, or now, which is then stored.
    void SetInitDate();
    int GetDaysToExpiration(int daysKeep) const;
    bool HasExpired(int daysToExpire) const;

    const std::string& GetTitle() const { return m_Title; }
    const std::string& GetContent() const { return m_Content; }

private:
    int m_Id;
    std::string m_Title;
    std::string m_Content;
    UtcTime m_InitDate{};
};

/// The local mailbox: the title's letters, then the player's. Neither kind has a source yet, so it holds none, and
/// it offers no way into itself while it has nothing to show.
class MailBox : public Component {
public:
    static constexpr int DeleteAfterDays = 14;

    const std::vector<Mail>& GetMails() const { return m_ActiveMails; }
    int GetUnreadMessagesAmount() const;
    void RemoveExpiredMails();
    /// Marks the letter read.
    void OpenMailClick(int index);

    static int CountUnread(const std::vector<Mail>& mails);
    /// Removes the letter when it is the only one and older than `DeleteAfterDays`.
    static void RemoveExpired(std::vector<Mail>& mails);

private:
    void OnCreate() override;

    std::vector<Mail> m_ActiveMails;
};
