#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "session/gateway/CloudAnswer.h"

enum class SocialCategory {
    GuildInfo,
    NoGuildInfoUI,
    GuildMembers,
    GuildRewards,
    Invitations,
    Applications,
    GuildRanking
};

/// The base of the guild window's pages. The window finds them all, and shows one at a time.
class GuildPage : public Component {
public:
    SocialCategory GetCategory() const { return m_Category; }
    bool IsShown() const { return m_View.IsVisible(); }
    /// Draws the page, which it does each time that it becomes visible.
    void Show();
    void Hide();
    void CloseDialogsIfShown();

protected:
    /// `file` is in this folder.
    GuildPage(SocialCategory category, std::string_view file);

    /// Each time that the page is shown, and when the guild has changed under it.
    virtual void RefreshUI() = 0;
    /// Closes what the page has opened over itself.
    virtual void CloseDialogs();

    /// Redraws the page, while it is shown, whenever the window is refreshed over it.
    void RedrawWhenRefreshed();
    /// Plays the confirm sound, closes the dialogs and redraws the window.
    Callback<> Succeeding();
    /// Mirrors the price of a name, which the server took with the name, and goes on.
    Callback<> Paying(Callback<> then);
    /// Logs the line with the server's message, unblocks the window and shows the toast.
    ErrorCallback Failing(std::string text, std::string logLine, bool warning = true);
    /// Checks the price and the length of a guild's name, and says what is wrong.
    static bool CanBuyName(std::string_view name);

    ui::View m_View;

private:
    SocialCategory m_Category;
};
