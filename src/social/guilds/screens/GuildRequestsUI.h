#pragma once

#include "contract/social/Groups.h"
#include "social/guilds/screens/GuildPage.h"

/// A page of open requests, each of which can be deleted, or accepted after a confirmation.
class GuildRequestsUI : public GuildPage {
protected:
    /// What the page says at each step.
    struct Texts {
        const char* Loading;
        const char* Empty;
        const char* LoadFailed;
        const char* LoadFailedLog;
        const char* Title;
        const char* Question;
        const char* Accepting;
        const char* AcceptFailed;
    };

    /// An invitation, which its row names by the inviting group, or an application, named by the applicant.
    struct Request {
        std::string GroupId;
        EntityKey Entity;
        std::string Name;
        std::string Expires;
    };
    using Requests = std::vector<Request>;

    GuildRequestsUI(SocialCategory category, Texts texts)
        : GuildPage(category, "GuildRequestsUI.qml"), m_Texts(texts) {}

    virtual void Fetch(Callback<const Requests&> onRequests, ErrorCallback onFailed) = 0;
    virtual void Accept(const Request& request, Callback<> onDone, ErrorCallback onFailed) = 0;
    virtual void Delete(const Request& request) = 0;
    virtual void OpenConfirmation(const Request& request);

private:
    void OnCreate() override;
    void RefreshUI() override;
    void ShowRows(std::string_view statusWhenEmpty);
    void DeleteRow(int index);

    Texts m_Texts;
    ui::List m_Rows{m_View, "requests"};
    Requests m_Requests;
};

/// The invitations that the player has received.
class InvitationsUI : public GuildRequestsUI {
public:
    InvitationsUI();

private:
    void Fetch(Callback<const Requests&> onRequests, ErrorCallback onFailed) override;
    void Accept(const Request& request, Callback<> onDone, ErrorCallback onFailed) override;
    void Delete(const Request& request) override;
    void OpenConfirmation(const Request& request) override;

    /// Owns the callbacks of the latest confirmation, so that a late summary cannot describe the wrong guild.
    std::optional<Tracked> m_Summary;
};

/// The applications to the player's guild.
class ApplicationsUI : public GuildRequestsUI {
public:
    ApplicationsUI();

private:
    void Fetch(Callback<const Requests&> onRequests, ErrorCallback onFailed) override;
    void Accept(const Request& request, Callback<> onDone, ErrorCallback onFailed) override;
    void Delete(const Request& request) override;
};
