#pragma once

#include "contract/social/FriendList.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "session/gateway/CloudAnswer.h"

enum class FriendCategory { Friends, Requests };

/// The friends screen: the player's friends, the requests that wait for an answer, and the way to send one.
class FriendsUI : public MenuPage {
public:
    int GetId() const override { return 123; }
    FriendsUI() : MenuPage("social/friends/FriendsUI.qml") {}

    void Open(bool open);

private:
    void OnCreate() override;
    void OnBack() override { Open(false); }
    void Fetch(FriendCategory category);
    void OnFetched(const FriendList& list);
    void Refresh(std::string_view status = {});
    std::vector<PlayerProfile> GetListed(FriendCategory category) const;
    void OnRow(const char* signal, void (FriendsUI::*handler)(const PlayerProfile&));

    void OpenAddFriendPanel();
    void AddFriend(const std::string& name);
    void ShowProfile(const PlayerProfile& player);
    void Accept(const PlayerProfile& player);
    void Deny(const PlayerProfile& player);
    void AskToRemove(const PlayerProfile& player);

    bool RefuseWhenFull() const;
    /// Says `text`, takes the player's row away and lowers `count`; the rest waits for the next fetch.
    AnswerCallback Concluding(const char* text, std::string playerId, int& count);
    ErrorCallback Failing(const char* text);

    MenuEntry m_Entry{MenuDocks::Friends, "Friends", "glyph/three-friends:teal"};
    ui::Button m_FriendsTab{m_View, "friendsTab"};
    ui::Button m_RequestsTab{m_View, "requestsTab"};
    ui::Button m_Add{m_View, "addFriend"};
    ui::List m_Rows{m_View, "friends"};

    std::vector<FriendInfo> m_Entries;
    /// Every name of the last fetch.
    std::vector<std::string> m_FriendNames;
    int m_FriendsCount = 0;
    int m_RequestsCount = 0;
    std::vector<PlayerProfile> m_Shown;
    FriendCategory m_Category = FriendCategory::Friends;
    bool m_IsFetching = false;
};
