#pragma once

#include "engine/core/Time.h"
#include "foundation/popups/ModalDialog.h"
#include "rewards/obtainables/Obtainable.h"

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
    void SetReward(Obtainable reward) { m_Reward = std::move(reward); }
    const Obtainable& GetReward() const { return m_Reward; }
    bool IsRewardClaimed() const { return m_IsRewardClaimed; }

private:
    int m_Id;
    std::string m_Title;
    std::string m_Content;
    UtcTime m_InitDate{};
    Obtainable m_Reward;
    bool m_IsRewardClaimed = false;
};

/// The read and unread faces of a letter in the mailbox's rows.
struct MailUIHelper {
    static constexpr const char* UnreadLetterSprite = "glyph/envelope:gold";
    static constexpr const char* ReadLetterSprite = "glyph/envelope:stone";

    static const char* GetLetterSprite(bool read) { return read ? ReadLetterSprite : UnreadLetterSprite; }
};

/// The local mailbox: the title's letters, then the player's. Neither kind has a source yet, so it holds none, and
/// nothing in the menu leads into it while it has nothing to show.
class MailBox : public ModalDialog {
public:
    static constexpr int DeleteAfterDays = 14;

    MailBox() : ModalDialog("social/mail/MailBox.qml") {}

    const std::vector<Mail>& GetMails() const { return m_ActiveMails; }
    int GetUnreadMessagesAmount() const;
    void RemoveExpiredMails();
    /// Shows or hides the panel. Its rows are made at the first opening, and stay as they were made.
    void Open(bool open);
    /// A row's tap: marks the letter read and shows it.
    void OpenMailClick(int index);

    static int CountUnread(const std::vector<Mail>& mails);
    /// Removes the letter when it is the only one and older than `DeleteAfterDays`.
    static void RemoveExpired(std::vector<Mail>& mails);

protected:
    virtual std::vector<Mail> LoadTitleMails() const { return {}; }
    virtual std::vector<Mail> LoadPlayerMails() const { return {}; }

private:
    void OnCreate() override;

    std::vector<Mail> m_ActiveMails;
    ui::List m_MailContainer{m_View, "letters"};
    ui::Label m_MailTitle{m_View, "letterTitle"};
    ui::Label m_MailContent{m_View, "letterContent"};
    bool m_HasRows = false;
};
