#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

struct DataResult;

/// Opens the community's chat invite, and rewards each account for that once. Hidden without an address.
class JoinDiscordButton : public Component {
public:
    explicit JoinDiscordButton(std::string url) : m_Url(std::move(url)) {}

    bool HasClaimedReward() const;

private:
    void OnCreate() override;
    void JoinClick();
    void OnGotClickRewards(const DataResult& result);
    void OnClaimSaved();
    void OpenInvite();

    std::string m_Url;
    ui::View m_View{"session/community/JoinDiscordButton.qml", "settingsAccount"};
    ui::Button m_Join{m_View, "joinCommunity"};
};

/// Opens the game's page in its app store. Hidden without an address.
class PlayStoreButton : public Component {
public:
    explicit PlayStoreButton(std::string url) : m_Url(std::move(url)) {}

private:
    void OnCreate() override;

    std::string m_Url;
    ui::View m_View{"session/community/PlayStoreButton.qml", "settingsAccount"};
    ui::Button m_Open{m_View, "storePage"};
};
